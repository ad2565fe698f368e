// Headless runs of the reward panels' scene with a set clock, as a tester would start them:
// a first start, then one ten minutes later with the offline reward, then the next day with
// the calendar's next day.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/profile/StoredKeys.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

// Starts the game through RunLeverleap once per step of a story, so that only the profile in the
// temporary folder carries progress from one run to the next. Run returns the state dumped at the
// end, and the tests read stored keys and the active flag of scene objects from it. The order of
// runs within a test matters, as each continues from the profile the previous one left.
class RewardRunsTest : public ::testing::Test {
protected:
    /// One run of the scene at a clock, with an optional script; the state dumped at the end.
    nlohmann::json Run(const std::string& clock, const std::string& script = "",
                       const std::string& extra = "") {
        // The paths are quoted, while extra goes in as it is, so that one string such as "--ads
        // fill" can carry an option and its value.
        std::string args = "--headless --scene RewardPanelsTestScene --seconds 3 --profile '" +
                           (dir / "profile") + "' --clock " + clock + " --dump-state '" +
                           (dir / "state.json") + "' " + extra;
        if (!script.empty()) args += " --script '" + dir.Write("script.jsonl", script) + "'";
        auto run = RunLeverleap(args);
        // A fatal ASSERT needs a function returning void, so a failed run is recorded here with
        // its error output and Run goes on to read the state.
        EXPECT_EQ(run.status, 0) << run.err;
        std::ifstream in(dir / "state.json");
        return nlohmann::json::parse(in);
    }
    // Takes the first object whose path ends in pathEnd; the leading slash in the callers'
    // arguments makes the last name match whole. The length is compared first because the unsigned
    // subtraction would wrap for a shorter path. An object that is not found fails the test, so an
    // EXPECT_FALSE cannot pass on a misspelt name.
    static bool Active(const nlohmann::json& state, const std::string& pathEnd) {
        for (const auto& object : state["objects"]) {
            const std::string path = object["path"];
            if (path.size() >= pathEnd.size() &&
                path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
                return object["active"];
        }
        ADD_FAILURE() << "no object " << pathEnd;
        return false;
    }
    TempDir dir;
};

TEST_F(RewardRunsTest, TenMinutesAwayOfferFiveGemsAndTheCalendarFollowsTheClaim) {
    // The calendar is closed without a claim, so today's reward is still due in the second run.
    nlohmann::json first =
        Run("2026-12-23T10:00:00", R"({"at": 0.5, "click": "DailyRewardExitButtonClick"})");
    EXPECT_EQ(first["store"][keys::OfflineRewardReward], 0);
    EXPECT_FALSE(Active(first, "/offlineRewardPanel"));

    // The script holds one JSON object per line. The dump at 0.5 s comes before the click at 1.0
    // s, so a single run shows the state on both sides of the claim.
    nlohmann::json later =
        Run("2026-12-23T10:10:00", "{\"at\": 0.5, \"dump\": \"" + (dir / "mid.json") + "\"}\n" +
                                       R"({"at": 1.0, "click": "btnClose"})");
    std::ifstream in(dir / "mid.json");
    nlohmann::json mid = nlohmann::json::parse(in);
    EXPECT_TRUE(Active(mid, "/offlineRewardPanel"));
    EXPECT_EQ(mid["store"][keys::OfflineRewardReward], 5);
    EXPECT_FALSE(Active(mid, "/dailyRewardPanel")) << "the offline reward comes first";

    EXPECT_EQ(later["store"][keys::DIAMOND], 5);
    EXPECT_EQ(later["store"][keys::OFFLINE_REWARD_GEM], 5);
    EXPECT_FALSE(Active(later, "/offlineRewardPanel"));
    EXPECT_TRUE(Active(later, "/dailyRewardPanel")) << "today's reward is still due";
}

TEST_F(RewardRunsTest, TheNextDayOffersTheCalendarsNextDay) {
    nlohmann::json first =
        Run("2026-12-23T10:00:00", R"({"at": 0.5, "click": "DailyRewardClaimButton 0"})");
    EXPECT_EQ(first["store"][keys::DIAMOND], 20);
    EXPECT_EQ(first["store"][keys::claim_daily], 1);

    nlohmann::json sameDay = Run("2026-12-23T18:00:00");
    EXPECT_FALSE(Active(sameDay, "/dailyRewardPanel"));

    // A night away has its offline gems first; the calendar follows their claim.
    nlohmann::json next = Run("2026-12-24T09:00:00", R"({"at": 0.5, "click": "btnClose"})");
    // Ten minutes earn 5 gems in the test above; at that rate 690 is the 23 hours from 10:00 to
    // 09:00, so the time before the unclaimed run at 18:00 still counts.
    EXPECT_EQ(next["store"][keys::OFFLINE_REWARD_GEM], 690);
    EXPECT_TRUE(Active(next, "/dailyRewardPanel"));
    EXPECT_TRUE(Active(next, "/DailyRewardClaimButton 1"));
    EXPECT_FALSE(Active(next, "/DailyRewardClaimButton 0"));
    // Days count from 0, so 1 is the calendar's second day, matching claim button 1.
    EXPECT_EQ(next["store"][keys::DailyRewardCurrentDay], 1);
}

TEST_F(RewardRunsTest, AWatchedVideoDoublesTheOfflineGems) {
    Run("2026-12-23T10:00:00", R"({"at": 0.5, "click": "DailyRewardExitButtonClick"})");
    // The click at 1.5 s starts the ad and the next line finishes it at 2.0 s, inside the 3 s run.
    // The 5 gems for ten minutes become 10.
    nlohmann::json later = Run("2026-12-23T10:10:00",
                               R"({"at": 1.5, "click": "btnVideoOffline"})"
                               "\n"
                               R"({"at": 2.0, "ad": "finish"})",
                               "--ads fill");
    EXPECT_EQ(later["store"][keys::DIAMOND], 10);
    EXPECT_EQ(later["store"][keys::countOffline], 1);
    EXPECT_FALSE(Active(later, "/offlineRewardPanel"));
}

}  // namespace
}  // namespace leverleap::testing
