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
#include "game/scenes/LevelAudioPrefab.h"
#include "game/world/AudioDie.h"
#include "game/world/AudioDieManager.h"
#include "game/world/AudioEffectGame.h"
#include "game/world/AudioFailPlayer.h"
#include "game/world/AudioHurtHuman.h"
#include "game/world/AudioImpact.h"
#include "game/world/AudioJump.h"
#include "game/world/AudioLeverRotation.h"
#include "game/world/AudioManager.h"
#include "game/world/AudioPlayer.h"
#include "game/world/AudioStab.h"
#include "game/world/AudioUIEffect.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;
using Op = void (AudioManager::*)();

// Calls the sound manager's operations against a null audio device that records plays instead of
// sounding them, then compares the recorded player and clip names with the expected ones. The
// fixture turns sound on, builds the level's audio objects and steps one frame, which starts the
// music; it then clears the record, so each test sees only its own plays. Two tables drive the
// parameterized tests, one for operations with a fixed clip and one for those that draw at random.
// The other tests cover the sound switch, sounds that overlap or cut each other, the death sounds
// and the contents of the clip banks.
class AudioManagerTest : public HeadlessTest {
protected:
    void SetUp() override {
        // A fixed seed makes the random clip draws the same on every run, so a failure can be
        // repeated.
        engine::Random::InitState(3);
        // The setting counts the other way round from what its key suggests: 0 is sound on, while
        // the tests below use 1 and 2 as off. It has to be written before the first frame, when
        // the manager decides whether to start the music.
        SettingsStore::SetInt("Audio", 0);
        audio = &BuildLevelAudio(scene());
        Step();
        // Drops the music's own start from the record; otherwise the tests that expect exactly one
        // play, or none, would find it there.
        device().ClearPlays();
    }
    void TearDown() override {
        // The settings are wiped before the base teardown so that a switch turned off here cannot
        // silence a later test.
        SettingsStore::DeleteAll();
        HeadlessTest::TearDown();
    }
    static engine::NullAudioDevice& device() { return *engine::Audio::nullDevice(); }
    // Lists what is still sounding as "source:clip", for example "AudioManager/audioUI:claim". A
    // play that was cut is missing here, though it stays in plays().
    static std::set<std::string> Heard() {
        std::set<std::string> heard;
        for (const auto& play : device().Audible()) heard.insert(play.source + ":" + play.clip);
        return heard;
    }

    AudioManager* audio = nullptr;
};

// One operation with the player and the clip it must use. The name becomes part of the test's
// name, so it has to be unique in the table and made of letters and digits.
struct OpCase {
    const char* name;
    Op op;
    const char* player;
    const char* clip;
};

class AudioOpTest : public AudioManagerTest, public ::testing::WithParamInterface<OpCase> {};

// The member pointer is called on the fixture's manager; the outer parentheses are needed because
// a call binds tighter than ->*. The size is asserted first, since indexing an empty record would
// be undefined.
TEST_P(AudioOpTest, PlaysItsClipOnItsPlayer) {
    (audio->*GetParam().op)();
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].source, std::string("AudioManager/") + GetParam().player);
    EXPECT_EQ(device().plays()[0].clip, GetParam().clip);
}

// ShowEffectComplete is left out because it plays two clips and would fail the single-play check;
// it has its own test below. The operations that draw at random are in the second table.
INSTANTIATE_TEST_SUITE_P(
    Operations, AudioOpTest,
    ::testing::Values(
        OpCase{"BGAudio", &AudioManager::ShowBGAudio, "audioSourceBG", "music"},
        OpCase{"DieGrass", &AudioManager::ShowEffectDieGrass, "audioSourceEffectFail", "grass"},
        OpCase{"DieWood", &AudioManager::ShowEffectDieWood, "audioSourceEffectFail", "wood"},
        OpCase{"Button", &AudioManager::ShowEffectButton, "audioUI", "click"},
        OpCase{"TabPlay", &AudioManager::ShowEffectButtonTabPlay, "audioUI", "play"},
        OpCase{"FailScene", &AudioManager::ShowEffectFailScene, "audioUI", "fail"},
        OpCase{"Hover", &AudioManager::ShowHoverUI, "audioUI", "hover"},
        OpCase{"Transition", &AudioManager::ShowEffectTransitionMenu, "audioUI", "transition"},
        OpCase{"Claim", &AudioManager::ShowBtnClaim, "audioUI", "claim"},
        OpCase{"Weight", &AudioManager::ShowEffectWeight, "audioEffectGame", "weight"},
        OpCase{"GameOver", &AudioManager::ShowTalkGameOver, "audioEffectGame", "game_over"},
        OpCase{"Head", &AudioManager::ShowEffectImpactHead, "impactPlayer", "head"},
        OpCase{"Coin", &AudioManager::ShowAudioCoin, "effectLeverRotation", "coin"},
        OpCase{"Stab", &AudioManager::ShowStab, "showStab", "stab"},
        OpCase{"OpenBox", &AudioManager::ShowOpenBox, "openBox", "open_box"}),
    [](const auto& test) { return std::string(test.param.name); });

// The clips are a set because only which ones were heard matters, not their order or how often.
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
    // With even draws, 300 calls miss a given one of the seven jump clips with a chance of
    // (6/7)^300, far below one in a billion. The record of all plays is read rather than the
    // audible ones, since each call can cut the one before.
    for (int i = 0; i < 300; ++i) (audio->*GetParam().op)();
    for (const auto& play : device().plays()) heard.insert(play.clip);
    EXPECT_EQ(heard, GetParam().clips);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, AudioRandomTest,
    ::testing::Values(
        RandomCase{"Jump",
                   &AudioManager::ShowEffectJump,
                   {"jump", "jump1", "jump2", "jump3", "jump4", "jump5", "jump6"}},
        RandomCase{"Landing", &AudioManager::ShowEffectJumpImpact, {"land", "land1", "land2"}},
        RandomCase{"Hurt", &AudioManager::ShowEffectHurtHuman, {"hurt", "hurt1", "hurt2", "hurt3"}},
        RandomCase{"Body", &AudioManager::ShowEffectImpactBody, {"body", "body1"}},
        RandomCase{"Lever",
                   &AudioManager::ShowLeverRotation,
                   {"creak", "creak1", "creak2", "creak3", "creak4"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioManagerTest, TheMusicStartsOnTheFirstFrameWhenSoundIsOn) {
    // Asks the source itself, because the fixture has already cleared the record of the music's
    // start.
    EXPECT_TRUE(audio->audioSourceBG->isPlaying());
    EXPECT_EQ(AudioManager::instance.get(), audio);
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysButTheMusicStillPauses) {
    ASSERT_TRUE(audio->audioSourceBG->isPlaying());
    // The switch is turned off after the manager was built and started, so this passes only if the
    // operations look at the setting when they are called.
    SettingsStore::SetInt("Audio", 1);
    // The list is kept by hand: it holds the operations of both tables and ShowEffectComplete, and
    // a new operation has to be added here to be checked for silence.
    for (Op op : {&AudioManager::ShowBGAudio,
                  &AudioManager::ShowEffectJump,
                  &AudioManager::ShowEffectJumpImpact,
                  &AudioManager::ShowEffectDieGrass,
                  &AudioManager::ShowEffectDieWood,
                  &AudioManager::ShowEffectButton,
                  &AudioManager::ShowEffectButtonTabPlay,
                  &AudioManager::ShowEffectFailScene,
                  &AudioManager::ShowEffectComplete,
                  &AudioManager::ShowHoverUI,
                  &AudioManager::ShowEffectTransitionMenu,
                  &AudioManager::ShowBtnClaim,
                  &AudioManager::ShowEffectWeight,
                  &AudioManager::ShowTalkGameOver,
                  &AudioManager::ShowEffectHurtHuman,
                  &AudioManager::ShowEffectImpactBody,
                  &AudioManager::ShowEffectImpactHead,
                  &AudioManager::ShowLeverRotation,
                  &AudioManager::ShowAudioCoin,
                  &AudioManager::ShowStab,
                  &AudioManager::ShowOpenBox})
        (audio->*op)();
    AudioDieManager::instance->ShowEffectDie(0);
    EXPECT_TRUE(device().plays().empty());
    // With sound off the death sound must return before it logs, as well as before it plays.
    EXPECT_FALSE(log.Contains("dd"));
    audio->PauseBGAudio();
    EXPECT_FALSE(audio->audioSourceBG->isPlaying());
}

TEST_F(AudioManagerTest, AManagerMadeWithSoundOffStaysSilent) {
    SettingsStore::SetInt("Audio", 2);
    // This second manager joins the fixture's, whose music is still running, so the check reads
    // the new manager's own source instead of the device.
    AudioManager& quiet = BuildLevelAudio(scene());
    Step();
    EXPECT_FALSE(quiet.audioSourceBG->isPlaying());
    EXPECT_EQ(AudioManager::instance.get(), &quiet) << "the newest manager";
}

TEST_F(AudioManagerTest, TheLevelCompletePlaysTwoClipsAtOnce) {
    // The two clips go to different players, which is what lets both be audible together; on one
    // player the second would cut the first, as the next test shows.
    audio->ShowEffectComplete();
    Step();
    const auto heard = Heard();
    EXPECT_TRUE(heard.count("AudioManager/audioComplete:fanfare"));
    EXPECT_TRUE(heard.count("AudioManager/audioUI:complete"));
}

TEST_F(AudioManagerTest, ASecondSoundOnOnePlayerCutsTheFirst) {
    audio->ShowEffectButton();
    audio->ShowBtnClaim();
    const auto heard = Heard();
    EXPECT_FALSE(heard.count("AudioManager/audioUI:click"));
    EXPECT_TRUE(heard.count("AudioManager/audioUI:claim"));
}

TEST_F(AudioManagerTest, TheDeathSoundsPlayByIdAndSayDd) {
    AudioDieManager& die = *AudioDieManager::instance;
    // The position in this array is the id, so its order must match the order of the death bank:
    // id 2 is "rumble".
    const char* clips[] = {"trap", "trap_head", "rumble", "thunder", "horn"};
    for (int id = 0; id < 5; ++id) {
        die.ShowEffectDie(id);
        // Guards back(), which is undefined on an empty record. Plays pile up over the loop, so
        // the last one belongs to the current id.
        ASSERT_FALSE(device().plays().empty());
        EXPECT_EQ(device().plays().back().clip, clips[id]);
        EXPECT_EQ(device().plays().back().source, "AudioDieManager");
    }
    EXPECT_TRUE(log.Contains("dd"));
    device().ClearPlays();
    die.ShowEffectDie(7);
    // Both ends are tried: 7 lies past the five clips and -1 lies before the first.
    die.ShowEffectDie(-1);
    EXPECT_TRUE(device().plays().empty()) << "an id past the bank plays nothing";
}

// Every slot an operation reads exists, and no two slots of the whole set share a clip.
TEST_F(AudioManagerTest, TheBanksHoldEverySlotWithADistinctClip) {
    // A bank paired with the number of slots it must at least have. It points at the component's
    // own list, so nothing is copied.
    struct Bank {
        const ClipList* clips;
        size_t needed;
    };
    // The minimums add up to 45 slots. An operation that reads a higher slot needs its bank's
    // number raised here as well.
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
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.03f) << clip->name;
            names.insert(clip->name);
            ++slots;
        }
    }
    // A clip name used twice adds a slot but no new name, so the two counts differ as soon as any
    // two slots share one.
    EXPECT_EQ(names.size(), slots);
}

}  // namespace
}  // namespace leverleap::testing
