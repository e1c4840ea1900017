/*
 * Checks localized texts and the string helpers around them. The first test compares the shipped
 * language tables as files, the next ones go through the app's dictionary, and the last ones call
 * the cutting and width checks directly. The dictionary is shared state, so a table loaded inside
 * a test replaces the one that was in use.
 */
#include <QRegularExpression>

#include "framework/text/CharValidator.h"
#include "framework/text/Localization.h"
#include "framework/text/Localize.h"
#include "framework/text/StringExtension.h"
#include "platform/core/Resources.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

class TextTest : public testing::Test, public Sandbox {};

std::map<QString, std::set<QString>> PlaceholdersByKey(const QString& language) {
    const QRegularExpression placeholder(R"(\{\d+(:[^}]*)?\})");
    std::map<QString, std::set<QString>> found;
    for (const QString& line : Resources::LoadText("Settings/" + language).value().split('\n', Qt::SkipEmptyParts)) {
        // The key is what stands before the first tab. Looking it up here creates an entry even
        // for a line without placeholders, so such keys are compared too. As the placeholders are
        // a set, their order and repetition may differ between languages.
        auto& ofKey = found[line.section('\t', 0, 0)];
        for (const auto& match : placeholder.globalMatch(line)) ofKey.insert(match.captured());
    }
    return found;
}

TEST_F(TextTest, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    const auto japanese = PlaceholdersByKey("Japanese");
    const auto english = PlaceholdersByKey("English");
    ASSERT_FALSE(japanese.empty());
    // Equal sizes, together with each Japanese key being found in English, mean that neither table
    // has a key of its own.
    EXPECT_EQ(japanese.size(), english.size());
    for (const auto& entry : japanese)
        EXPECT_TRUE(english.contains(entry.first) && english.at(entry.first) == entry.second)
            << qPrintable(entry.first);
}

TEST_F(TextTest, TheLanguageIsJapaneseUnlessTheSettingsChoose) {
    EXPECT_EQ(Localize("yes"), "はい");
    InstallTestSettings(*this);
    Restart();
    EXPECT_EQ(Localize("yes"), "Yes");
}

TEST_F(TextTest, ReadsTheLinesOfATable) {
    Localization::Instance()->LoadDictionary(
        "empty\t\r\n#note\tskipped\nthree\ta\tb\n\nno tab\ntwice\tfirst\ntwice\tsecond\nlast\t {1}\\n{0}");

    EXPECT_EQ(Localize("empty"), "");
    EXPECT_EQ(Localize("twice"), "first");
    // The table's `\n` becomes a line break before the arguments go in, so the backslash and n
    // inside the argument stay two characters. The space after the tab is kept.
    EXPECT_EQ(LocalizeFormat("last", 7, "a\\n"), " a\\n\n7");
    // A line with no tab or with two is dropped, as is one that starts with `#`. "yes" is gone
    // because loading replaces the earlier table.
    for (const char* key : {"#note", "three", "no tab", "yes"}) EXPECT_FALSE(Localization::Has(key)) << key;
    EXPECT_TRUE(Logged("one tab char") && Logged("[twice]"));
}

TEST_F(TextTest, WhatIsMissingIsLoggedAndAnswered) {
    EXPECT_EQ(Localize("no_such_key"), "no_such_key");
    EXPECT_TRUE(TakeDefect("\"no_such_key\" is not found"));
    EXPECT_FALSE(Localization::Load("Settings/Absent"));
    EXPECT_TRUE(Logged("Failed to load localization at Settings/Absent"));
}

TEST_F(TextTest, ACutNeverSplitsASurrogatePair) {
    EXPECT_EQ(CutToLength("あいうえおか", 5), "あいうえお");
    // 𠮷 takes two UTF-16 units, so this text has six and a cut at five would fall inside the pair.
    // The whole character goes and four units remain. In the next case the pair ends exactly at
    // five and stays.
    EXPECT_EQ(CutToLength("あいうえ𠮷", 5), "あいうえ");
    EXPECT_EQ(CutToLength("あいう𠮷お", 5), "あいう𠮷");
    EXPECT_EQ(CutToLength("あ", 5), "あ");
}

TEST_F(TextTest, TellsHalfWidthFromFullWidth) {
    const CharValidator validator;
    for (const char* name : {"カナa", "カ ナ", "~", "ｶﾅ"}) EXPECT_TRUE(validator.ContainHankaku(name)) << name;
    for (const char* name : {"", "カナタ", "Ａ　１", "𠮷"}) EXPECT_FALSE(validator.ContainHankaku(name)) << name;
    EXPECT_TRUE(validator.ContainZenkaku("aあ"));
    EXPECT_FALSE(validator.ContainZenkaku("ab"));
    EXPECT_TRUE(validator.Contains("aあ湾Ａ"));
    // One accepted character is not enough: the "a" passes, but the Hangul syllable makes the
    // whole text fail.
    EXPECT_FALSE(validator.Contains("a한"));
}

}  // namespace
}  // namespace velmor
