// What the analytics hear does not depend on the player's language: a quest's title is the
// content's own English title (one value per quest, whatever its step), a calendar hero is
// named as the hero table names him, and no text of the language's table ever reaches an
// event, so that reports from every country add up.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/EventSystem.h"
#include "game/home/MainController.h"
#include "game/home/MenuScreenController.h"
#include "game/language/Localization.h"
#include "game/language/UILanguageChoiced.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

// The parameter is a language code. The tests read back the event file, so they judge what was
// really sent.
class AnalyticsWords : public GamePlayTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The chosen language outlives a test, so it is reset on both sides: no case starts in the
    // language of another, nor do later tests.
    void SetUp() override {
        GamePlayTest::SetUp();
        Localization::Reset();
    }
    void TearDown() override {
        GamePlayTest::TearDown();
        Localization::Reset();
    }
    void Click(const std::string& path) { TapOn(Object(path), path); }
    /// Every string a sink was handed: the parameters of every event line, at any depth.
    std::vector<std::pair<std::string, std::string>> SentStrings() const {
        std::vector<std::pair<std::string, std::string>> sent;
        // Events may still be waiting to be written; without the flush the file could lack the
        // latest ones.
        engine::EventLog::Flush();
        std::ifstream in(dir.path() / "events.ndjson");
        // The path records where a string was found: for event "e" with {"a": ["x"]} the walk goes
        // from "e" to "e/a" to "e/a/#" and keeps "x" there. Array items get "#", because an array
        // iterator has no key.
        std::function<void(const std::string&, const nlohmann::json&)> walk =
            [&](const std::string& where, const nlohmann::json& value) {
                if (value.is_string()) sent.emplace_back(where, value.get<std::string>());
                if (value.is_structured())
                    for (auto it = value.begin(); it != value.end(); ++it)
                        walk(where + "/" + (value.is_object() ? it.key() : "#"), it.value());
            };
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a line that does not parse gives a value that is no object, and
            // it is skipped.
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.contains("params"))
                walk(json.value("event", json.value("call", "?")), json["params"]);
        }
        return sent;
    }
    /// The parameters of the analytics events of that name, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        engine::EventLog::Flush();
        std::ifstream in(dir.path() / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            // Other sinks write to the same file, so the name alone is not enough here;
            // SentStrings takes them all.
            if (json.is_object() && json.value("sink", "") == "analytics" &&
                json.value("event", "") == name)
                found.push_back(json["params"]);
        }
        return found;
    }
};

// Turns a table text into a regex for its filled-in form. Braces are left out of the escaping so
// that the second step still finds the placeholders: "Pass {0}?" becomes "Pass {0}\?" and then
// "Pass (.+)\?".
std::string Pattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    std::string escaped = std::regex_replace(text, special, R"(\$&)");
    return std::regex_replace(escaped, std::regex(R"(\{\d+(:[^}]*)?\})"), "(.+)");
}

TEST_P(AnalyticsWords, QuestAndHeroReportsCarryTheContentsEnglishWhateverTheLanguage) {
    engine::SceneManager::LoadSceneNow(kMainScreen);
    Step();
    StepSeconds(0.1);
    for (const char* close : {"btnClose", "DailyRewardExitButtonClick"})
        if (engine::GameObject* button = engine::GameObject::Find(close);
            button && button->activeInHierarchy())
            Click(close);
    std::string name;
    // UpdateContentLanguage takes the language's name, while the parameter is its code.
    for (const auto& language : Localization::Languages())
        if (language.code == GetParam()) name = language.name;
    Object("UILanguageChoiced").GetComponent<UILanguageChoiced>()->UpdateContentLanguage(name);
    ASSERT_EQ(Localization::code(), GetParam());

    // A quest step claimed, a gem day and a hero day of the calendar.
    GameDataController& store = *GameDataController::dataController;
    store.SetDailyQuestPointValue(5);
    MenuScreenController::instance->QuestButtonClick();
    Step(2);
    DailyQuestController::instance->DailyQuestClaimButtonClick(1);
    Click("DailyQuestExitButton");
    MenuScreenController::instance->DailyButtonShop();
    Step(2);
    DailyRewardController::instance->DailyRewardClaimButtonClick(0);
    // The list is read after the first claim, changed as a copy and stored back. With the second
    // day marked 1 (claimed) and the third 0 (due), the hero's day can be claimed without waiting
    // for days to pass.
    std::vector<int> claimed = store.GetDailyRewardClaimed();
    ASSERT_GE(claimed.size(), 3u);
    claimed[1] = 1;
    claimed[2] = 0;  // the third day, a hero's, is due
    store.SetDailyRewardClaimed(claimed);
    DailyRewardController::instance->DailyRewardClaimButtonClick(2);
    Step();

    const auto quests = Events("finish_achievement");
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0]["achievement_title"],
              store.dataAchievementNew.lstAchievement.at(1).dailyQuestTitle)
        << "the content's title, not the words the player read";
    // The placeholder goes out unfilled, so every step of the quest reports the same title.
    EXPECT_EQ(quests[0]["achievement_title"], "Pass {0:level;levels}");
    const auto days = Events("claim_daily_reward");
    ASSERT_EQ(days.size(), 2u);
    const int hero = store.dataDailyRewardNew.lstEachDayReward.at(2).dailyRewardHero;
    // Makes sure the third day really gives a hero before the table is asked for the name.
    ASSERT_GT(hero, 0);
    // Events come oldest first, so index 0 is the gem day and index 1 the hero's.
    EXPECT_EQ(days[1]["character_name"], MainController::instance->infoPack.Hero(hero)->namePack);

    // Nothing the language words otherwise went out in its words.
    std::map<std::string, std::string> english;
    for (const auto& [key, text] : Localization::Table("en")) english[key] = text;
    size_t checked = 0;
    for (const auto& [key, text] : Localization::Table(GetParam())) {
        // A text such as "{0}/{1}" is only "/" without its placeholders. As a pattern it would
        // match values that hold no words at all, so texts without letters are passed over.
        const std::string literal = std::regex_replace(text, std::regex(R"(\{[^}]*\})"), "");
        const bool letters = std::any_of(literal.begin(), literal.end(), [](char c) {
            // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as letters, or
            // texts in other scripts would be skipped. The cast is needed because char may be
            // signed and isalpha does not take negative values.
            return static_cast<unsigned char>(c) >= 0x80 ||
                   std::isalpha(static_cast<unsigned char>(c));
        });
        if (english[key] == text || !letters) continue;
        const std::regex translated(Pattern(text));
        // regex_match needs the whole value to fit, so a short translated word inside a longer
        // value does not count.
        for (const auto& [where, value] : SentStrings())
            EXPECT_FALSE(std::regex_match(value, translated))
                << where << " carries '" << value << "', the " << GetParam() << " text of " << key;
        ++checked;
    }
    // Guards against an empty pass: were nearly all texts skipped, the loop would find nothing
    // wrong.
    EXPECT_GT(checked, 100u);
}

// English is left out because each of its texts equals itself in the table: all would be skipped,
// checked would stay 0 and the last check would fail.
std::vector<std::string> OtherLanguages() {
    std::vector<std::string> codes;
    for (const auto& language : Localization::Languages())
        if (language.code != "en") codes.push_back(language.code);
    return codes;
}

// The code becomes the test's suffix, so it must hold only characters that GoogleTest allows in
// names.
INSTANTIATE_TEST_SUITE_P(Languages, AnalyticsWords, ::testing::ValuesIn(OtherLanguages()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace leverleap::testing
