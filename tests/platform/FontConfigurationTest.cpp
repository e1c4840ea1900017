/*
 * Compares the font setup of the running app with the one that the machine's own fontconfig files
 * would give. One test asks both for the same font at several weights and sizes and expects the
 * same file and drawing flags. The other lists the fonts of both and checks that those the app
 * leaves out hold no character that its family lacks. Small owning pointers release the fontconfig
 * objects that the helpers create.
 */
#include <memory>

#include <QString>

#include <fontconfig/fontconfig.h>

#include "gtest/gtest.h"

namespace velmor {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// What fontconfig tells Qt about one font that a text asks for: the file, and how to draw it.
QString Rendering(FcConfig* config, int weight, double pixelSize) {
    const Pattern asked(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(asked.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("M PLUS 1"));
    FcPatternAddInteger(asked.get(), FC_WEIGHT, weight);
    FcPatternAddDouble(asked.get(), FC_PIXEL_SIZE, pixelSize);
    // FcFontMatch expects a pattern that has been through both substitutions, first the
    // configuration's rules and then the defaults for whatever is still open. Without them the
    // answer would not be the one an application gets.
    FcConfigSubstitute(config, asked.get(), FcMatchPattern);
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(config, asked.get(), &result), FcPatternDestroy);
    if (!found) return "no font";

    // The string belongs to the found pattern and is copied into the QString before that pattern
    // is freed.
    FcChar8* file = nullptr;
    FcPatternGetString(found.get(), FC_FILE, 0, &file);
    QString rendering = QString::fromUtf8(reinterpret_cast<const char*>(file));
    for (const char* flag : {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP, FC_EMBOLDEN}) {
        FcBool value = FcFalse;
        // A flag that is absent is written as "unset" and not as 0, because Qt may treat the two
        // differently.
        const bool isSet = FcPatternGetBool(found.get(), flag, 0, &value) == FcResultMatch;
        rendering += QString(" %1=%2").arg(flag, isSet ? QString::number(value) : "unset");
    }
    for (const char* number : {FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER}) {
        int value = 0;
        const bool isSet = FcPatternGetInteger(found.get(), number, 0, &value) == FcResultMatch;
        rendering += QString(" %1=%2").arg(number, isSet ? QString::number(value) : "unset");
    }
    return rendering;
}

TEST(FontConfiguration, TheAppsFontIsFoundAndDrawnAsTheMachinesOwnConfigurationWouldHaveIt) {
    // The test process has set up the app's configuration, as the app does at start.
    FcConfig* app = FcConfigGetCurrent();
    // This configuration is a separate one that the caller owns and destroys at the end. The
    // current one belongs to fontconfig and must not be destroyed here.
    FcConfig* machine = FcInitLoadConfigAndFonts();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(app, machine);
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_MEDIUM, FC_WEIGHT_BOLD})
        for (const double pixelSize : {9.0, 16.0, 40.0}) {
            const QString drawn = Rendering(app, weight, pixelSize);
            EXPECT_TRUE(drawn.contains("Mplus1-")) << drawn.toStdString();
            // The strings hold file, flags and numbers together, so a difference in any of them
            // fails for that weight and size.
            EXPECT_EQ(drawn, Rendering(machine, weight, pixelSize)) << weight << " " << pixelSize;
        }
    FcConfigDestroy(machine);
}

using Fonts = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using CharacterSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

Fonts ListedBy(FcConfig* config) {
    // An empty pattern matches every font. The results carry only the fields asked for, so the
    // character set has to be named here for the coverage test to read it.
    const Pattern any(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_CHARSET, nullptr), FcObjectSetDestroy);
    return {FcFontList(config, any.get(), fields.get()), FcFontSetDestroy};
}

QString FileOf(const FcPattern* font) {
    FcChar8* file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // One file can hold several faces, so the index is part of the identity: face 1 of a
    // collection ends in "#1".
    return QString::fromUtf8(reinterpret_cast<const char*>(file)) + '#' + QString::number(index);
}

TEST(FontConfiguration, TheFontsLeftOutCoverNothingThatTheAppsFamilyLacks) {
    FcConfig* machine = FcInitLoadConfigAndFonts();
    ASSERT_NE(machine, nullptr);
    const Fonts app = ListedBy(FcConfigGetCurrent());
    const Fonts all = ListedBy(machine);
    ASSERT_TRUE(app && all);

    QStringList listed;
    // Gathers the characters of all the family's listed files, since a character may be found in
    // just one of them.
    const CharacterSet family(FcCharSetCreate(), FcCharSetDestroy);
    for (int i = 0; i < app->nfont; ++i) {
        listed << FileOf(app->fonts[i]);
        FcChar8* name = nullptr;
        FcCharSet* covered = nullptr;
        if (FcPatternGetString(app->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
            QString::fromUtf8(reinterpret_cast<const char*>(name)) == "M PLUS 1" &&
            FcPatternGetCharSet(app->fonts[i], FC_CHARSET, 0, &covered) == FcResultMatch)
            FcCharSetMerge(family.get(), covered, nullptr);
    }
    // An empty set would mean that the family was not found at all, and the comparison below would
    // say nothing useful.
    ASSERT_GT(FcCharSetCount(family.get()), 0u);

    for (int i = 0; i < all->nfont; ++i) {
        const QString file = FileOf(all->fonts[i]);
        // Fonts that the app still lists can serve as fallbacks, so only the others need checking.
        if (listed.contains(file)) continue;
        FcCharSet* covered = nullptr;
        // The set still belongs to the pattern, so it is not freed here.
        ASSERT_EQ(FcPatternGetCharSet(all->fonts[i], FC_CHARSET, 0, &covered), FcResultMatch) << file.toStdString();
        // What it has that the family lacks would have been drawn from it, or from a font that is still listed.
        EXPECT_EQ(FcCharSetSubtractCount(covered, family.get()), 0u) << file.toStdString();
    }
    FcConfigDestroy(machine);
}

}  // namespace
}  // namespace velmor
