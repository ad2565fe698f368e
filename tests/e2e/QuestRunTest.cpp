// The videos and levers quests counted by the program itself: gem videos watched to the end on
// the heroes screen, safe landings in levels won with the bot's presses, and the claims on the
// next start paying the steps reached.

#include <filesystem>
#include <string>

#include "PlayerFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// The shipped content with a quest list of two: five videos for 30 gems, five levers for 50.
constexpr const char* kQuests = R"({"lstAchievement": [
    {"type": 4, "dailyQuestTitle": "Watch {0:video;videos}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 30},
        {"dailyQuestMaxValue": 10, "dailyQuestReward": 60}]},
    {"type": 5, "dailyQuestTitle": "Master {0:lever;levers}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 50},
        {"dailyQuestMaxValue": 50, "dailyQuestReward": 100}]}]})";

class QuestRunTest : public PlayerTest {
protected:
    void SetUp() override {
        std::filesystem::copy(LEVERLEAP_TEST_CONTENT_DIR, content.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        content.Write("JSON/Achievement.json", kQuests);
    }
    std::string Options() const { return "--content '" + content.path().string() + "'"; }
    TempDir content;
};

TEST_F(QuestRunTest, FiveVideosAndFiveLandingsCompleteTheirQuestsAndTheClaimsPay) {
    // A first start: the calendar closed, five gem videos on the heroes screen (a video loads
    // a second after the last one closed), then levels 1 to 4 (1 + 1 + 2 + 2 levers).
    PlayerRun first(profile());
    first.Click(0.5, "DailyRewardExitButtonClick");
    first.Click(1.0, "HeroesButtonlick");
    double t = 1.5;
    for (int video = 0; video < 5; ++video, t += 1.3) {
        first.Click(t, "OnClickVideoReward");
        first.Ad(t + 0.1, "finish");
    }
    first.Click(t, "BackButtonClick");
    const double level = first.TapStart(t + 0.5);
    const std::vector<double> presses = first.Bot("1-4", level);
    ASSERT_FALSE(presses.empty());
    first.Look(presses.back() + 4, "played");
    first.App(presses.back() + 4.5, "quit");
    ASSERT_TRUE(first.Run(presses.back() + 5, kFirstStart, Options()));
    const json& played = first.Seen("played");
    EXPECT_EQ(StoreInt(played, keys::Level), 5) << "four levels won";
    EXPECT_EQ(StoreInt(played, keys::COUNT_VIEWBUTTON_REWARD), 5);
    ASSERT_EQ(played["store"][keys::DailyQuestValue].size(), 2u);
    EXPECT_EQ(played["store"][keys::DailyQuestValue][0], 5) << "five videos watched";
    EXPECT_EQ(played["store"][keys::DailyQuestValue][1], 6) << "six safe landings on levers";

    // The next start, a minute later: both rows offer their claim; each claim pays its step.
    PlayerRun next(profile());
    next.Click(0.5, "DailyRewardExitButtonClick");
    next.Click(1.0, "QuestButtonClick");
    next.Look(1.3, "open");
    next.Click(1.5, "DailyQuestClaimButton 0");
    next.Look(1.7, "videos claimed");
    next.Click(4.0, "DailyQuestClaimButton 1");
    const long firstLasted = static_cast<long>(presses.back()) + 5;
    ASSERT_TRUE(next.Run(4.5, ClockPlus(kFirstStart, firstLasted + 60), Options()));
    const json& open = next.Seen("open");
    EXPECT_TRUE(Shown(open, "Canvas/DailyQuestController/dailyQuestPanel"));
    const int before = StoreInt(open, keys::DIAMOND);
    EXPECT_EQ(StoreInt(next.Seen("videos claimed"), keys::DIAMOND), before + 30);
    const json& end = next.Seen("end");
    EXPECT_EQ(StoreInt(end, keys::DIAMOND), before + 30 + 50);
    EXPECT_EQ(StoreInt(end, keys::QUEST_GEM), 80);
    EXPECT_EQ(end["store"][keys::DailyQuestDone], json::array({1, 1})) << "on to the next steps";
    EXPECT_TRUE(SentInOrder(next.Analytics(), {{"button_click", {{"button_name", "ClaimQuest"}}},
                                               {"button_click", {{"button_name", "ClaimQuest"}}}}));
}

}  // namespace
}  // namespace leverleap::testing
