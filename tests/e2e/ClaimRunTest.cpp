// The claims of the home screen's three reward panels, as the program plays them: each sends
// the gem burst to the balance, its icons shown for half a second, frame by frame.

#include <string>

#include "PlayerFixture.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

constexpr int kIcons = 6;

// How many of the burst's icons a dump shows.
int IconsShown(const json& dump) {
    int shown = 0;
    for (int i = 0; i < kIcons; ++i)
        shown += Shown(dump, "Canvas/CoinFly/Coin" + std::to_string(i)) ? 1 : 0;
    return shown;
}

using ClaimRunTest = PlayerTest;

TEST_F(ClaimRunTest, EachPanelsClaimShowsTheBurstsIconsForHalfASecond) {
    // A first start greets the player with the calendar; the login quest is reached too.
    // Ten minutes later the offline gems wait.
    struct Claim {
        const char* what;
        std::string clock;
        std::vector<const char*> before;  // what opens the panel
        const char* button;
    };
    const Claim claims[] = {
        {"calendar", kFirstStart, {}, "DailyRewardClaimButton 0"},
        {"quest", ClockPlus(kFirstStart, 10), {"QuestButtonClick"}, "DailyQuestClaimButton 0"},
        {"offline gems", ClockPlus(kFirstStart, 10 + 600), {}, "btnClose"},
    };
    for (const Claim& c : claims) {
        PlayerRun run(profile());
        double t = 0.5;
        for (const char* opener : c.before) run.Click(t += 0.5, opener);
        const double click = t + 0.5;
        run.Click(click, c.button);
        // The click fires with the release, one frame after the press.
        const double fired = click + PlayerRun::kClickRelease;
        const int frames = 60;
        for (int f = 0; f < frames; ++f) run.Look(fired + 0.01 * f, "f" + std::to_string(f));
        run.App(fired + 0.8, "quit");
        ASSERT_TRUE(run.Run(fired + 1, c.clock)) << c.what;

        int first = -1, last = -1;
        for (int f = 0; f < frames; ++f) {
            const int shown = IconsShown(run.Seen("f" + std::to_string(f)));
            if (shown == 0) continue;
            EXPECT_GE(shown, 5) << c.what << " frame " << f;
            if (first < 0) first = f;
            last = f;
        }
        ASSERT_GE(first, 0) << c.what << ": no burst";
        EXPECT_LE(first, 1) << c.what << ": the burst starts with the claim";
        EXPECT_NEAR(last - first + 1, 50, 2) << c.what << ": half a second of icons";
        EXPECT_EQ(IconsShown(run.Seen("f" + std::to_string(frames - 1))), 0) << c.what;
    }
}

}  // namespace
}  // namespace leverleap::testing
