// The string tables themselves: every language words every text, with the same placeholders
// as English and the plural forms its rules ask for, in characters the font draws; and a
// table that is missing, malformed or short of a text leaves English in its place, saying
// so once.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "game/language/Localization.h"
#include "game/language/PluralFormatProvider.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

/// Each placeholder of a text: its index, and how many forms it counts with (0 for none).
std::multiset<std::pair<std::string, int>> Placeholders(const std::string& text) {
    // A multiset keeps repeats: a text that uses {0} twice yields two entries, so a translation
    // that drops one of them differs.
    std::multiset<std::pair<std::string, int>> out;
    // Group 1 is the index and group 2 the optional forms after the colon. Braces without a
    // number, such as {x}, do not match and are not counted as placeholders.
    static const std::regex placeholder(R"(\{(\d+)(?::([^}]*))?\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        const std::string forms = (*it)[2].matched ? (*it)[2].str() : "";
        // Forms are separated by semicolons, so "gem;gems" has one semicolon and counts 2, a lone
        // "bölüm" counts 1, and a bare {0} counts 0.
        const int count =
            forms.empty() ? 0 : 1 + static_cast<int>(std::count(forms.begin(), forms.end(), ';'));
        out.insert({(*it)[1].str(), count});
    }
    return out;
}

/// How many forms a counted word has in a language.
int FormsOf(const std::string& code) {
    if (code == "ru" || code == "uk" || code == "pl") return 3;
    if (code == "tr" || code == "vi") return 1;
    // Every code not named above falls here, so a new language with another number of forms needs
    // its own line, or its table is checked against 2.
    return 2;
}

// Turns UTF-8 into code points, since the font is asked about whole characters and not bytes. It
// expects well-formed text and does not report bad bytes.
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow: none below 0x80, one below 0xE0, two below
        // 0xF0, otherwise three.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask strips the length bits from the lead byte. For "Р", bytes D0 A0, one byte
        // follows, D0 & 1F gives 10, and shifting by 6 and adding 20 gives U+0420.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        // The second condition keeps a sequence cut short at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k)
            code =
                (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Runs against the game's real tables. Localization is reached through static calls and so
// outlives a test, which is why it is reset on both sides of each one.
class StringTables : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
        Localization::Reset();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        Localization::Reset();
    }
};

// Each table is copied into a map and compared with English key by key. Matched keys are erased,
// so whatever is left at the end is a text English does not have.
TEST_F(StringTables, EveryLanguageWordsEveryTextWithTheSamePlaceholdersAndItsPluralForms) {
    const auto english = Localization::Table("en");
    // Without this floor an English table that failed to load would leave nothing to compare, and
    // the test would pass.
    ASSERT_GT(english.size(), 100u);
    ASSERT_EQ(Localization::Languages().size(), 12u);
    for (const auto& language : Localization::Languages()) {
        if (language.code == "en") continue;
        std::map<std::string, std::string> table;
        for (const auto& [key, text] : Localization::Table(language.code)) table[key] = text;
        for (const auto& [key, text] : english) {
            auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << language.code << " lacks " << key;
                // There is no entry to read, so the remaining checks are skipped for this key,
                // while the other keys are still reported.
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language.code << " " << key;
            // The same arguments; a counted one takes the language's own number of forms
            // (a language may count a word English leaves bare).
            std::multiset<std::string> englishArgs, args;
            // Only the indexes are compared, in sorted order, so a translation may move its
            // placeholders around but not drop, add or repeat one.
            for (auto [index, forms] : Placeholders(text)) englishArgs.insert(index);
            for (auto [index, forms] : Placeholders(found->second)) {
                args.insert(index);
                if (forms != 0) {
                    EXPECT_EQ(forms, FormsOf(language.code))
                        << language.code << " " << key << ": " << found->second;
                }
            }
            for (auto [index, forms] : Placeholders(text)) {
                // The other direction: where English counts, the translation must count as well.
                // For Turkish, {0:bölüm} gives the pair (0, 1) and passes, while a bare {0} gives
                // (0, 0) and fails.
                if (forms == 0) continue;
                EXPECT_TRUE(Placeholders(found->second).count({index, FormsOf(language.code)}))
                    << language.code << " " << key << " does not count {" << index << "}";
            }
            EXPECT_EQ(args, englishArgs) << language.code << " " << key << ": " << found->second;
            // Erased last, because this ends the iterator that the checks above read through.
            table.erase(found);
        }
        for (const auto& [key, text] : table)
            ADD_FAILURE() << language.code << " has " << key << ", which English does not";
    }
    EXPECT_TRUE(log.lines().empty()) << "every table reads cleanly";
}

TEST_F(StringTables, TheFontDrawsEveryCharacterOfEveryTable) {
    const engine::Font* font = engine::Font::Get(28);
    ASSERT_NE(font, nullptr) << "no font: " << engine::Font::FilePath();
    for (const auto& language : Localization::Languages())
        for (const auto& [key, text] : Localization::Table(language.code))
            for (char32_t c : Decode(text)) {
                // A line break is layout, not something the font has to draw.
                if (c == U'\n') continue;
                EXPECT_TRUE(font->HasGlyph(c)) << language.code << " " << key << ": U+" << std::hex
                                               << static_cast<uint32_t>(c);
            }
    // The check can fail: a character outside the typeface.
    EXPECT_FALSE(font->HasGlyph(U'\U0001F9E9'));
}

// The numbers sit where the rules part. Russian 11 and 111 take the third form although they end
// in 1, while 21 takes the first; Polish 21 takes the third; French counts 0 as singular, English
// as plural.
TEST(PluralRules, EachLanguageCountsWithItsOwnForms) {
    struct Case {
        const char* language;
        int n;
        const char* expected;
    } cases[] = {
        {"en", 0, "0 levels"},     {"en", 1, "1 level"},      {"en", 2, "2 levels"},
        {"fr", 0, "0 niveau"},     {"fr", 1, "1 niveau"},     {"fr", 2, "2 niveaux"},
        {"pt", 1, "1 nível"},      {"pt", 2, "2 níveis"},     {"de", 1, "1 Tag"},
        {"de", 21, "21 Tagen"},    {"ru", 1, "1 уровень"},    {"ru", 3, "3 уровня"},
        {"ru", 5, "5 уровней"},    {"ru", 11, "11 уровней"},  {"ru", 12, "12 уровней"},
        {"ru", 21, "21 уровень"},  {"ru", 22, "22 уровня"},   {"ru", 111, "111 уровней"},
        {"uk", 4, "4 рівні"},      {"uk", 14, "14 рівнів"},   {"uk", 101, "101 рівень"},
        {"pl", 1, "1 poziom"},     {"pl", 2, "2 poziomy"},    {"pl", 5, "5 poziomów"},
        {"pl", 12, "12 poziomów"}, {"pl", 21, "21 poziomów"}, {"pl", 24, "24 poziomy"},
        {"tr", 1, "1 bölüm"},      {"tr", 7, "7 bölüm"},      {"vi", 7, "7 màn"},
    };
    // The order of the forms matters, as the rule picks by position: Russian 1 takes the first, 3
    // the second and 5 the third.
    const std::map<std::string, std::string> words = {{"en", "level;levels"},
                                                      {"fr", "niveau;niveaux"},
                                                      {"pt", "nível;níveis"},
                                                      {"de", "Tag;Tagen"},
                                                      {"ru", "уровень;уровня;уровней"},
                                                      {"uk", "рівень;рівні;рівнів"},
                                                      {"pl", "poziom;poziomy;poziomów"},
                                                      {"tr", "bölüm"},
                                                      {"vi", "màn"}};
    for (const Case& c : cases) {
        PluralFormatProvider provider;
        provider.language = c.language;
        EXPECT_EQ(provider.Format(words.at(c.language), c.n, &provider), c.expected)
            << c.language << " " << c.n;
    }
    // Fewer forms than the rules: the last serves the rest.
    PluralFormatProvider russian;
    russian.language = "ru";
    // By the Russian rule 5 asks for the third form, but only one is given, so that one is used.
    EXPECT_EQ(russian.Format("раз", 5, &russian), "5 раз");
    EXPECT_EQ(PluralFormatProvider::FormatTitle("Пройди {0:уровень;уровня;уровней}", 3, "ru"),
              "Пройди 3 уровня");
}

TEST(Fill, PlaceholdersTakeTheirArgumentsAndForeignBracesStay) {
    EXPECT_EQ(Localization::Fill("Level: {0}", {"12"}, "en"), "Level: 12");
    // Arguments go by index, not by the order in which the placeholders appear.
    EXPECT_EQ(Localization::Fill("{1} then {0}", {"a", "b"}, "en"), "b then a");
    // The argument arrives as text but is still counted: "1" picks "gem" and is written before it,
    // while {1} takes its argument unchanged.
    EXPECT_EQ(Localization::Fill("mines {0:gem;gems} every {1}", {"1", "2 min"}, "en"),
              "mines 1 gem every 2 min");
    EXPECT_EQ(Localization::Fill("{0:кристалл;кристалла;кристаллов}", {"5"}, "ru"), "5 кристаллов");
    // Three things that stay as written: an index with no argument, a name instead of a number,
    // and a brace that never closes, even though argument 0 exists.
    EXPECT_EQ(Localization::Fill("{2} {x} {0", {"a"}, "en"), "{2} {x} {0");
}

// Points the resources at a temporary folder that holds only what a test writes. No test writes an
// English table there, yet the English texts are still expected.
class BrokenTables : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(content.path());
        Localization::Reset();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        Localization::Reset();
    }
    TempDir content;
};

TEST_F(BrokenTables, AMissingTextIsShownInEnglishWithOneWarningNamingIt) {
    // The table has a single text, so every other key must fall back to English.
    content.Write("Strings/de.json", R"({"home.play": "SPIELEN"})");
    Localization::Use("Deutsch");
    EXPECT_EQ(Localization::code(), "de");
    EXPECT_EQ(Localization::Get("home.play"), "SPIELEN");
    EXPECT_EQ(Localization::Get("home.heroes"), "Heroes");
    EXPECT_EQ(Localization::Get("home.heroes"), "Heroes");
    EXPECT_EQ(Localization::Format("level.label", {"3"}), "Level: 3");
    // Three lookups miss but only two keys do: "home.heroes" is asked for twice and warned about
    // once, and "level.label" adds the second warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Strings/de has no \"home.heroes\"; it is shown in English"));
    EXPECT_TRUE(log.Contains("Strings/de has no \"level.label\""));
}

// Three ways for a whole table to fail: no file, JSON cut off after a comma, and valid JSON that
// is a list. The Italian word before the break is not used either.
TEST_F(BrokenTables, AMissingOrMalformedTableIsOneWarningAndEnglish) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        const char* warning;
    } cases[] = {
        {"Français", nullptr, "Strings/fr"},
        {"Italiano", "{\"home.play\": \"GIOCA\",", "Strings/it"},
        {"Polski", "[\"GRAJ\"]", "Strings/pl is not a table of texts"},
    };
    for (const Case& c : cases) {
        // The warnings are counted for each language, so those of the previous case must go first.
        log.Clear();
        if (c.file)
            content.Write(std::string("Strings/") + Localization::CodeFor(c.name) + ".json",
                          c.file);
        Localization::Use(c.name);
        // Six lookups over two keys, so a warning given per lookup or per key would break the
        // count of 1 below.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Localization::Get("home.play"), "PLAY") << c.name;
            EXPECT_EQ(Localization::Get("settings.title"), "Settings") << c.name;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.warning)) << c.name;
        EXPECT_TRUE(log.Contains("the texts are in English")) << c.name;
    }
    // A text of the wrong kind is one warning; the table's other texts are used.
    log.Clear();
    // The file is sound JSON and only one value is a number, so the fallback covers that key
    // alone.
    content.Write("Strings/el.json", R"({"home.play": 7, "settings.title": "Ρυθμίσεις"})");
    Localization::Use("Ελληνικά");
    EXPECT_EQ(Localization::Get("settings.title"), "Ρυθμίσεις");
    EXPECT_EQ(Localization::Get("home.play"), "PLAY");
    EXPECT_TRUE(log.Contains("Strings/el: \"home.play\" not a text; English is shown"));
}

TEST_F(BrokenTables, LanguagesAreKnownByTheirOwnNameTheirEnglishNameOrTheirCode) {
    EXPECT_EQ(Localization::CodeFor("Русский"), "ru");
    EXPECT_EQ(Localization::CodeFor("Vietnamese"), "vi");
    // The English name is found in lower case too.
    EXPECT_EQ(Localization::CodeFor("german"), "de");
    EXPECT_EQ(Localization::CodeFor("pl"), "pl");
    // An unknown or empty name gives English, so callers always get a usable code for these.
    EXPECT_EQ(Localization::CodeFor("Klingon"), "en");
    EXPECT_EQ(Localization::CodeFor(""), "en");
}

}  // namespace
}  // namespace leverleap::testing
