// The sound manager's operations: which clip each plays on which player, the sound switch,
// and the death sounds.

#include <functional>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioDie.h"
#include "game/audio/AudioDieManager.h"
#include "game/audio/AudioEffectGame.h"
#include "game/audio/AudioFailPlayer.h"
#include "game/audio/AudioHurtHuman.h"
#include "game/audio/AudioImpact.h"
#include "game/audio/AudioJump.h"
#include "game/audio/AudioLeverRotation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/AudioStab.h"
#include "game/audio/AudioUIEffect.h"
#include "game/audio/LevelAudioPrefab.h"
#include "game/profile/StoredKeys.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;
// An operation of the manager; lambdas rather than member pointers, which some sanitizer
// builds mis-check.
using Op = std::function<void(AudioManager&)>;

// Builds the level's sound objects on a device that records plays instead of sounding them, then
// calls operations and checks the record. Two views of the device matter: plays() lists what was
// started since the last ClearPlays, and Audible() what can still be heard. The stored sound
// setting is shared state: 0 means on, while 1 and 2 both silence the manager. SetUp turns sound
// on and lets the music start before a test begins.
class AudioManagerTest : public HeadlessTest {
protected:
    // The order matters. The setting is stored before the manager's first frame, because that is
    // when the music starts, and the record is cleared after it, so that the music's own play is
    // not counted. The fixed seed makes random draws repeat from run to run.
    void SetUp() override {
        engine::Random::InitState(3);
        SettingsStore::SetInt(keys::Audio, 0);
        audio = &BuildLevelAudio(scene());
        Step();
        // Clears only the record; the music itself keeps playing.
        device().ClearPlays();
    }
    void TearDown() override {
        // The settings outlive a test's scene, so a test that turned sound off would otherwise
        // silence the next one.
        SettingsStore::DeleteAll();
        HeadlessTest::TearDown();
    }
    // Needs the null device to be the one in use, as the pointer is dereferenced unchecked.
    static engine::NullAudioDevice& device() { return *engine::Audio::nullDevice(); }
    // What can be heard now, as "source:clip". A sound that was cut by another is missing here,
    // though plays() still lists it.
    static std::set<std::string> Heard() {
        std::set<std::string> heard;
        for (const auto& play : device().Audible()) heard.insert(play.source + ":" + play.clip);
        return heard;
    }

    // The manager SetUp built. It is also AudioManager::instance until a test builds another.
    AudioManager* audio = nullptr;
};

// One operation and the single play it must cause. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores. The player is given without its
// "AudioManager/" prefix.
struct OpCase {
    const char* name;
    Op op;
    const char* player;
    const char* clip;
};

// Each case gets a fresh fixture, so no operation sees the plays of another.
class AudioOpTest : public AudioManagerTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(AudioOpTest, PlaysItsClipOnItsPlayer) {
    GetParam().op(*audio);
    // Stops the test here if nothing was played, since the lines below index the first play.
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].source, std::string("AudioManager/") + GetParam().player);
    EXPECT_EQ(device().plays()[0].clip, GetParam().clip);
}

// Operations with one fixed clip. Those that draw at random are in the Draws table, and
// ShowEffectComplete has its own test because it starts two clips. BGAudio must record a play even
// though the music is already running.
INSTANTIATE_TEST_SUITE_P(
    Operations, AudioOpTest,
    ::testing::Values(
        OpCase{"BGAudio", [](AudioManager& m) { m.ShowBGAudio(); }, "audioSourceBG", "music"},
        OpCase{"DieGrass", [](AudioManager& m) { m.ShowEffectDieGrass(); }, "audioSourceEffectFail",
               "grass"},
        OpCase{"DieWood", [](AudioManager& m) { m.ShowEffectDieWood(); }, "audioSourceEffectFail",
               "wood"},
        OpCase{"Button", [](AudioManager& m) { m.ShowEffectButton(); }, "audioUI", "click"},
        OpCase{"TabPlay", [](AudioManager& m) { m.ShowEffectButtonTabPlay(); }, "audioUI", "play"},
        OpCase{"FailScene", [](AudioManager& m) { m.ShowEffectFailScene(); }, "audioUI", "fail"},
        OpCase{"Hover", [](AudioManager& m) { m.ShowHoverUI(); }, "audioUI", "hover"},
        OpCase{"Transition", [](AudioManager& m) { m.ShowEffectTransitionMenu(); }, "audioUI",
               "transition"},
        OpCase{"Claim", [](AudioManager& m) { m.ShowBtnClaim(); }, "audioUI", "claim"},
        OpCase{"Weight", [](AudioManager& m) { m.ShowEffectWeight(); }, "audioEffectGame",
               "weight"},
        OpCase{"GameOver", [](AudioManager& m) { m.ShowTalkGameOver(); }, "audioEffectGame",
               "game_over"},
        OpCase{"Head", [](AudioManager& m) { m.ShowEffectImpactHead(); }, "impactPlayer", "head"},
        OpCase{"Coin", [](AudioManager& m) { m.ShowAudioCoin(); }, "effectLeverRotation", "coin"},
        OpCase{"Stab", [](AudioManager& m) { m.ShowStab(); }, "showStab", "stab"},
        OpCase{"OpenBox", [](AudioManager& m) { m.ShowOpenBox(); }, "openBox", "open_box"}),
    [](const auto& test) { return std::string(test.param.name); });

// Here clips is the exact set that must be heard: a missing clip fails the case just as an extra
// one does.
struct RandomCase {
    const char* name;
    Op op;
    std::set<std::string> clips;
};

class AudioRandomTest : public AudioManagerTest,
                        public ::testing::WithParamInterface<RandomCase> {};

// Over many draws every clip of the range is heard, and none outside it.
TEST_P(AudioRandomTest, DrawsEveryClipOfItsRangeAndNoOther) {
    std::set<std::string> heard;
    // With seven jump clips drawn evenly, the chance that 300 draws miss a given one is (6/7)^300,
    // about 1 in 10^20.
    for (int i = 0; i < 300; ++i) GetParam().op(*audio);
    // Reads the full record, because sounds started on one player cut each other and Audible()
    // would not show them all.
    for (const auto& play : device().plays()) heard.insert(play.clip);
    EXPECT_EQ(heard, GetParam().clips);
}

// A new clip in one of these ranges must be added to its set here. Coin shares the
// effectLeverRotation player but must not turn up among the lever's creaks.
INSTANTIATE_TEST_SUITE_P(
    Draws, AudioRandomTest,
    ::testing::Values(
        RandomCase{"Jump",
                   [](AudioManager& m) { m.ShowEffectJump(); },
                   {"jump", "jump1", "jump2", "jump3", "jump4", "jump5", "jump6"}},
        RandomCase{"Landing",
                   [](AudioManager& m) { m.ShowEffectJumpImpact(); },
                   {"land", "land1", "land2"}},
        RandomCase{"Hurt",
                   [](AudioManager& m) { m.ShowEffectHurtHuman(); },
                   {"hurt", "hurt1", "hurt2", "hurt3"}},
        RandomCase{"Body", [](AudioManager& m) { m.ShowEffectImpactBody(); }, {"body", "body1"}},
        RandomCase{"Lever",
                   [](AudioManager& m) { m.ShowLeverRotation(); },
                   {"creak", "creak1", "creak2", "creak3", "creak4"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Relies on the one frame that SetUp steps after building the manager.
TEST_F(AudioManagerTest, TheMusicStartsOnTheFirstFrameWhenSoundIsOn) {
    EXPECT_TRUE(audio->audioSourceBG->isPlaying());
    EXPECT_EQ(AudioManager::instance.get(), audio);
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysButTheMusicStillPauses) {
    ASSERT_TRUE(audio->audioSourceBG->isPlaying());
    // Changed after the manager was built, so the operations must look the setting up when called
    // and not remember it from the start.
    SettingsStore::SetInt(keys::Audio, 1);
    // Holds every operation of the two tables above plus ShowEffectComplete. A new operation
    // belongs here too, or nothing checks that it obeys the switch.
    for (const Op& op :
         std::initializer_list<Op>{[](AudioManager& m) { m.ShowBGAudio(); },
                                   [](AudioManager& m) { m.ShowEffectJump(); },
                                   [](AudioManager& m) { m.ShowEffectJumpImpact(); },
                                   [](AudioManager& m) { m.ShowEffectDieGrass(); },
                                   [](AudioManager& m) { m.ShowEffectDieWood(); },
                                   [](AudioManager& m) { m.ShowEffectButton(); },
                                   [](AudioManager& m) { m.ShowEffectButtonTabPlay(); },
                                   [](AudioManager& m) { m.ShowEffectFailScene(); },
                                   [](AudioManager& m) { m.ShowEffectComplete(); },
                                   [](AudioManager& m) { m.ShowHoverUI(); },
                                   [](AudioManager& m) { m.ShowEffectTransitionMenu(); },
                                   [](AudioManager& m) { m.ShowBtnClaim(); },
                                   [](AudioManager& m) { m.ShowEffectWeight(); },
                                   [](AudioManager& m) { m.ShowTalkGameOver(); },
                                   [](AudioManager& m) { m.ShowEffectHurtHuman(); },
                                   [](AudioManager& m) { m.ShowEffectImpactBody(); },
                                   [](AudioManager& m) { m.ShowEffectImpactHead(); },
                                   [](AudioManager& m) { m.ShowLeverRotation(); },
                                   [](AudioManager& m) { m.ShowAudioCoin(); },
                                   [](AudioManager& m) { m.ShowStab(); },
                                   [](AudioManager& m) { m.ShowOpenBox(); }})
        op(*audio);
    // The death sounds come from a separate manager, which must obey the same switch and also keep
    // its "dd" out of the log.
    AudioDieManager::instance->ShowEffectDie(0);
    EXPECT_TRUE(device().plays().empty());
    EXPECT_FALSE(log.Contains("dd"));
    // Pausing must not depend on the setting, or music started earlier could not be stopped once
    // sound is off.
    audio->PauseBGAudio();
    EXPECT_FALSE(audio->audioSourceBG->isPlaying());
}

TEST_F(AudioManagerTest, AManagerMadeWithSoundOffStaysSilent) {
    // Stored before the build, so it is in force on the new manager's first frame. It is 2 here
    // and 1 in the test above: both count as off.
    SettingsStore::SetInt(keys::Audio, 2);
    AudioManager& quiet = BuildLevelAudio(scene());
    Step();
    EXPECT_FALSE(quiet.audioSourceBG->isPlaying());
    // The first manager is still in the scene, yet the instance now points to the later one.
    EXPECT_EQ(AudioManager::instance.get(), &quiet) << "the newest manager";
}

// The two clips go to different players, so neither cuts the other and both are still audible a
// frame later.
TEST_F(AudioManagerTest, TheLevelCompletePlaysTwoClipsAtOnce) {
    audio->ShowEffectComplete();
    Step();
    const auto heard = Heard();
    EXPECT_TRUE(heard.count("AudioManager/audioComplete:fanfare"));
    EXPECT_TRUE(heard.count("AudioManager/audioUI:complete"));
}

// Both calls fall in the same frame and use audioUI. The button's click is cut at once, not queued
// or mixed with the claim sound.
TEST_F(AudioManagerTest, ASecondSoundOnOnePlayerCutsTheFirst) {
    audio->ShowEffectButton();
    audio->ShowBtnClaim();
    const auto heard = Heard();
    EXPECT_FALSE(heard.count("AudioManager/audioUI:click"));
    EXPECT_TRUE(heard.count("AudioManager/audioUI:claim"));
}

TEST_F(AudioManagerTest, TheDeathSoundsPlayByIdAndSayDd) {
    AudioDieManager& die = *AudioDieManager::instance;
    // In id order: the loop index is both the id passed in and the place of the expected clip.
    const char* clips[] = {"trap", "trap_head", "rumble", "thunder", "horn"};
    for (int id = 0; id < 5; ++id) {
        die.ShowEffectDie(id);
        // Checked first because back() on an empty list is undefined.
        ASSERT_FALSE(device().plays().empty());
        EXPECT_EQ(device().plays().back().clip, clips[id]);
        EXPECT_EQ(device().plays().back().source, "AudioDieManager");
    }
    EXPECT_TRUE(log.Contains("dd"));
    // Without this, the plays of the valid ids would hide whether the two bad ids played anything.
    device().ClearPlays();
    die.ShowEffectDie(7);
    die.ShowEffectDie(-1);
    EXPECT_TRUE(device().plays().empty()) << "an id past the bank plays nothing";
}

// Every slot an operation reads exists, and no two slots of the whole set share a clip.
TEST_F(AudioManagerTest, TheBanksHoldEverySlotWithADistinctClip) {
    // The slots needed are a minimum: a bank may hold more, but the extra ones must pass the same
    // checks.
    struct Bank {
        const ClipList* clips;
        size_t needed;
    };
    // Together the banks need at least 45 slots. Raise a bank's number when an operation starts to
    // read a further slot.
    const Bank banks[] = {{&AudioJump::instance->audioClip, 7},
                          {&AudioPlayer::instance->audioClip, 3},
                          {&AudioFailPlayer::instance->audioClip, 3},
                          {&AudioUIEffect::instance->audioClip, 8},
                          {&audio->complete->clip, 1},
                          {&AudioEffectGame::instance->clip, 3},
                          {&AudioHurtHuman::instance->clip, 4},
                          {&AudioImpact::instance->clip, 4},
                          {&AudioLeverRotation::instance->clip, 6},
                          {&AudioStab::instance->clip, 1},
                          {&AudioDie::instance->clip, 5}};
    std::set<std::string> names;
    size_t slots = 0;
    for (const Bank& bank : banks) {
        EXPECT_GE(bank.clips->size(), bank.needed);
        for (const auto& clip : *bank.clips) {
            // Ends the test on an empty slot, since the next lines read through the pointer.
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.03f) << clip->name;
            names.insert(clip->name);
            ++slots;
        }
    }
    // The set drops repeated names while slots counts each clip, so one name used twice, even in
    // different banks, leaves the set one short.
    EXPECT_EQ(names.size(), slots);
}

}  // namespace
}  // namespace leverleap::testing
