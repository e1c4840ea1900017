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
    FcConfigSubstitute(config, asked.get(), FcMatchPattern);
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(config, asked.get(), &result), FcPatternDestroy);
    if (!found) return "no font";

    FcChar8* file = nullptr;
    FcPatternGetString(found.get(), FC_FILE, 0, &file);
    QString rendering = QString::fromUtf8(reinterpret_cast<const char*>(file));
    for (const char* flag : {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP, FC_EMBOLDEN}) {
        FcBool value = FcFalse;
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
    FcConfig* machine = FcInitLoadConfigAndFonts();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(app, machine);
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_MEDIUM, FC_WEIGHT_BOLD})
        for (const double pixelSize : {9.0, 16.0, 40.0}) {
            const QString drawn = Rendering(app, weight, pixelSize);
            EXPECT_TRUE(drawn.contains("Mplus1-")) << drawn.toStdString();
            EXPECT_EQ(drawn, Rendering(machine, weight, pixelSize)) << weight << " " << pixelSize;
        }
    FcConfigDestroy(machine);
}

}  // namespace
}  // namespace velmor
