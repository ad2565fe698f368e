// The quest and calendar content: read by field name, missing fields keeping their initial
// values, unknown ones ignored; a missing or malformed file is one error and empty content.

#include <gtest/gtest.h>

#include <set>

#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"
#include "tests/game/profile/ProgressFixture.h"

namespace leverleap::testing {
namespace {

// Checks the content records at three depths. Small JSON texts go straight through FromJson to
// show how fields are filled; faulty files are written to the fixture's content folder and read by
// waking the progress store, which must log the fault and carry on; and the shipped files are
// loaded from their own root and measured against the rules the screens need. The log and the
// content folder are shared state, so a test that loops over files has to reset both before it
// wakes the store again.
TEST_F(ProgressTest, MissingFieldsKeepTheirInitialValuesAndUnknownOnesAreIgnored) {
    auto quests = DataAchievementNew::FromJson(nlohmann::json::parse(R"({"lstAchievement": [
        {"type": 2, "comment": "no steps", "extra": {"deep": [1, 2]}},
        {"dailyQuestTitle": "Pass {0:level;levels}", "isLocked": true,
         "lstAchievementStep": [{"dailyQuestReward": 5}]}]})"),
                                               "JSON/Achievement");
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(quests.lstAchievement.size(), 2u);
    const Achievement& first = quests.lstAchievement[0];
    EXPECT_EQ(first.type, 2);
    EXPECT_EQ(first.dailyQuestTitle, "");
    EXPECT_EQ(first.dailyQuestValue, 0);
    EXPECT_FALSE(first.isLocked);
    EXPECT_TRUE(first.lstAchievementStep.empty());
    const Achievement& second = quests.lstAchievement[1];
    EXPECT_EQ(second.type, 0);
    EXPECT_TRUE(second.isLocked);
    ASSERT_EQ(second.lstAchievementStep.size(), 1u);
    EXPECT_EQ(second.lstAchievementStep[0].dailyQuestMaxValue, 0);
    EXPECT_EQ(second.lstAchievementStep[0].dailyQuestReward, 5);

    // The second entry gives neither day nor type, so it must read as day 0 and a diamond day;
    // type 1 in the first entry is a hero day.
    auto calendar = DataDailyRewardNew::FromJson(nlohmann::json::parse(R"({"lstEachDayReward": [
        {"day": 9, "dailyRewardType": 1, "dailyRewardDiamond": 40, "dailyRewardHero": 3},
        {"dailyRewardDiamond": 25}]})"),
                                                 "JSON/DailyReward");
    EXPECT_EQ(calendar.dailyRewardCurrentDay, 0);
    ASSERT_EQ(calendar.lstEachDayReward.size(), 2u);
    EXPECT_EQ(calendar.lstEachDayReward[0].dailyRewardType, TypeDailyReward::hero);
    EXPECT_EQ(calendar.lstEachDayReward[0].dailyRewardHero, 3);
    EXPECT_EQ(calendar.lstEachDayReward[1].dailyRewardType, TypeDailyReward::diamond);
    EXPECT_EQ(calendar.lstEachDayReward[1].day, 0);
}

TEST_F(ProgressTest, AMissingOrMalformedContentFileIsOneErrorAndEmptyContent) {
    ExpectErrors();
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* says;
    };
    // Each row breaks one rule, and the expected text says what is wrong or where, such as
    // lstAchievement[0].type. The value 4294967296 is 2^32, which would wrap to a valid 0 if it
    // were cut to 32 bits, so it has to be refused by range.
    const Case cases[] = {
        {nullptr, "JSON/Achievement"},
        {"{\"lstAchievement\": [", "line 1"},
        {"[1, 2]", "top level is not an object"},
        {R"({"lstAchievement": {"type": 1}})", "lstAchievement is not an array"},
        {R"({"lstAchievement": [{"type": "1"}]})",
         "lstAchievement[0].type is not a 32-bit integer"},
        {R"({"lstAchievement": [{"type": 4294967296}]})", "is not a 32-bit integer"},
        {R"({"lstAchievement": [{"isLocked": 1}]})", "isLocked is not true or false"},
        {R"({"lstAchievement": [{"lstAchievementStep": [3]}]})",
         "lstAchievementStep[0] is not an object"},
        {R"({"lstAchievement": [{"dailyQuestTitle": 5}]})", "dailyQuestTitle is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // The file of the row before is removed first, so that the nullptr row really finds none.
        // The log is cleared ahead of the wake-up, so the count of one error belongs to this row
        // alone.
        std::filesystem::remove(content.path() / "JSON/Achievement.json");
        if (c.text) content.Write("JSON/Achievement.json", c.text);
        log.Clear();
        GameDataController& store = Wake();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "JSON/Achievement"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(store.dataAchievementNew.lstAchievement.empty());
        // With the quests empty, the store must still answer: counts read 0, and a counter update
        // finds no quest to land on.
        EXPECT_EQ(store.GetDailyQuestNumber(), 0);
        EXPECT_EQ(store.GetDailyQuestLoginValue(), 0);
        store.SetDailyQuestPointValue(1);  // counts nowhere, breaks nothing
        EXPECT_TRUE(store.GetDailyQuestValue().empty());
        EXPECT_EQ(store.GetDailyRewardMaxDay(), 4);  // the other file is unharmed
    }
}

TEST_F(ProgressTest, AQuestTypeOutsideTheTenIsAWarningAndCountsNothing) {
    content.Write("JSON/Achievement.json", R"({"lstAchievement": [
        {"type": 1}, {"type": 10}, {"type": -1}]})");
    GameDataController& store = Wake();
    // Types run from 0 to 9, so 10 and -1 give one warning each, while the valid type 1 gives
    // none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // dailyQuestSort leads from a quest type to its position in the content: type 1 stands first,
    // at 0. The 3 points therefore land in the first slot, and the two quests with bad types keep
    // their slots but stay at 0.
    EXPECT_EQ(store.dailyQuestSort[1], 0);
    store.SetDailyQuestPointValue(3);
    EXPECT_EQ(store.GetDailyQuestValue(), (std::vector<int>{3, 0, 0}));
}

// The content shipped with the game holds what the quest and calendar screens rely on.
TEST_F(ProgressTest, TheShippedContentIsComplete) {
    // Replaces the fixture's small content with the shipped files for the two loads below.
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    auto quests = DataAchievementNew::Load();
    auto calendar = DataDailyRewardNew::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_GE(quests.lstAchievement.size(), 6u);
    std::set<int> types;
    int locked = 0;
    for (const Achievement& a : quests.lstAchievement) {
        types.insert(a.type);
        // Adds 1 for a locked quest and 0 for an open one; the total must come to exactly one.
        locked += a.isLocked;
        EXPECT_GE(a.lstAchievementStep.size(), 3u) << a.dailyQuestTitle;
        EXPECT_LE(a.lstAchievementStep.size(), 6u) << a.dailyQuestTitle;
        // The title needs a placeholder with a format after the colon and a semicolon between its
        // two word forms, as in "{0:level;levels}".
        EXPECT_NE(a.dailyQuestTitle.find("{0:"), std::string::npos) << a.dailyQuestTitle;
        EXPECT_NE(a.dailyQuestTitle.find(';'), std::string::npos) << a.dailyQuestTitle;
        // Starts at the second step because each goal is compared with the one before it. Goals
        // must rise strictly: two equal goals in a row would fail.
        for (size_t s = 1; s < a.lstAchievementStep.size(); ++s)
            EXPECT_GT(a.lstAchievementStep[s].dailyQuestMaxValue,
                      a.lstAchievementStep[s - 1].dailyQuestMaxValue)
                << a.dailyQuestTitle;
    }
    // Types 0 to 3 must each have a quest, since a counter whose type has none is dropped.
    for (int t = 0; t <= 3; ++t) EXPECT_TRUE(types.count(t)) << "no quest of type " << t;
    EXPECT_EQ(locked, 1);
    ASSERT_EQ(calendar.lstEachDayReward.size(), 7u);
    int heroDays = 0;
    for (const EachDayReward& d : calendar.lstEachDayReward)
        heroDays += d.dailyRewardType == TypeDailyReward::hero;
    EXPECT_EQ(heroDays, 2);
}

}  // namespace
}  // namespace leverleap::testing
