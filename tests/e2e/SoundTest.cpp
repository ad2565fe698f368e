// What the game sounds like, as the state dump hears it: the retry sequence's three sounds at
// their moments, and nothing at all once the sound is switched off in the settings.

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

using SoundTest = PlayerTest;

// The first sound of this clip on this player at or after frame from, or -1.
int FrameOf(const json& sounds, const std::string& clip, const std::string& player, int from) {
    for (const json& s : sounds)
        if (s["clip"] == clip && s["player"] == player && s["frame"].get<int>() >= from)
            return s["frame"].get<int>();
    return -1;
}

TEST_F(SoundTest, TheRetrySequenceSoundsAtItsMomentsAndTheSwitchSilencesEverything) {
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "sound switched off" : "sound on");
        const std::string profileDir = profile() + (off ? "-off" : "-on");
        const std::string clock = PastTheFirstLevel(profileDir);
        PlayerRun run(profileDir);
        run.Click(0.5, "DailyRewardExitButtonClick");
        if (off) {
            run.Click(1.0, "ShowSetting");
            run.Click(1.5, "Onsound");  // the face showing sound on turns it off
            run.Click(2.0, "CloseSetting");
        }
        const double level = run.TapStart(2.5);
        run.Hold(level + 2.0, level + 2.2);  // far too short: he falls before the next lever
        run.Look(level + 9, "after");
        ASSERT_TRUE(run.Run(level + 9.5, clock));

        const json& after = run.Seen("after");
        ASSERT_TRUE(after["sounds"].is_array());
        EXPECT_TRUE(Shown(after, "Canvas/GameOverPanel/retryButtonPanel")) << "the retry runs";
        if (off) {
            EXPECT_EQ(StoreInt(after, keys::Audio), 1);
            // The home screen's sounds before the switch were heard; nothing after it.
            std::vector<std::string> inLevel;
            for (const json& s : after["sounds"])
                if (s["frame"].get<int>() > static_cast<int>(2.1 * 100))
                    inLevel.push_back(s["clip"].get<std::string>() + " on " +
                                      s["player"].get<std::string>());
            EXPECT_TRUE(inLevel.empty()) << ::testing::PrintToString(inLevel);
            continue;
        }
        const int fail = FrameOf(after["sounds"], "fail", "AudioManager/audioUI", 0);
        ASSERT_GE(fail, 0) << after["sounds"].dump();
        // 100 frames a second: 0.2 s and 1.4 s after the sequence's start.
        EXPECT_EQ(FrameOf(after["sounds"], "game_over", "AudioManager/audioEffectGame", fail),
                  fail + 20);
        EXPECT_EQ(FrameOf(after["sounds"], "hover", "AudioManager/audioUI", fail), fail + 140);
    }
}

}  // namespace
}  // namespace leverleap::testing
