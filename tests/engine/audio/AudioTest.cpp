// Audio players on the null device: what was played, by whom and when, and what is heard.

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/MixerAudioDevice.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Audio;
using engine::AudioListener;
using engine::AudioSource;

// Plays clips through audio sources on a device that makes no sound, then checks the log of plays
// and the list of what can be heard. The fixture's helpers build a source with a clip and turn the
// audible voices into "source:clip" strings that tests compare as whole lists. Tests move time on
// by stepping frames or seconds before they look at the device. The last two tests use no fixture:
// one checks when a clip's samples come into being, the other drives the SDL mixer device through
// its own interface. AudioListener::pause is static, so a test that sets it also clears it.
class AudioTest : public HeadlessTest {
protected:
    AudioSource& Source(const std::string& name, const char* clip,
                        engine::Transform* parent = nullptr) {
        auto& s = Make(name, parent).AddComponent<AudioSource>();
        s.clip = Audio::Clip(clip);
        return s;
    }
    engine::NullAudioDevice& device() { return *Audio::nullDevice(); }
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (auto& p : device().Audible()) heard.push_back(p.source + ":" + p.clip);
        return heard;
    }
};

TEST_F(AudioTest, TheNullDeviceRecordsEachPlay) {
    auto& manager = Make("AudioManager");
    auto& jump = Source("audioJump", "jump", &manager.transform());
    auto& ui = Source("audioUI", "click", &manager.transform());
    Step(3);
    jump.Play();
    Step(2);
    ui.Play();
    ui.Play();
    const auto& plays = device().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].source, "AudioManager/audioJump");
    EXPECT_EQ(plays[0].clip, "jump");
    // The frame is the number of steps taken so far: 3 before the jump, then 3 + 2 = 5 for both
    // clicks.
    EXPECT_EQ(plays[0].frame, 3);
    EXPECT_EQ(plays[1].source, "AudioManager/audioUI");
    EXPECT_EQ(plays[2].frame, 5);
    EXPECT_TRUE(plays[2].audible);
}

TEST_F(AudioTest, APlayReplacesWhatTheSourceWasPlaying) {
    auto& jump = Source("audioJump", "jump");
    auto& ui = Source("audioUI", "click");
    jump.Play();
    ui.Play();
    jump.clip = Audio::Clip("land");
    jump.Play();
    // The jump source played first yet is listed last: its second play ended the first voice and
    // joined the list behind the click.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"audioUI:click", "audioJump:land"}));
}

TEST_F(AudioTest, TheListenerPauseSilencesEverySource) {
    auto& music = Source("audioSourceBG", "music");
    music.loop = true;
    music.Play();
    AudioListener::pause = true;
    EXPECT_TRUE(Heard().empty());
    auto& ui = Source("audioUI", "click");
    ui.Play();
    // A play under the pause is still logged; only its audible flag is false.
    EXPECT_FALSE(device().plays().back().audible) << "a play under the pause is not heard";
    EXPECT_TRUE(Heard().empty());
    AudioListener::pause = false;
    // No time is stepped in this test, so the short click cannot have run out before the pause
    // lifts.
    EXPECT_EQ(Heard().size(), 2u) << "both go on once the pause lifts";
}

TEST_F(AudioTest, PauseLoopVolumeAndTheEndOfAClip) {
    auto& bg = Source("audioSourceBG", "music");
    bg.loop = true;
    auto& tap = Source("audioUI", "tap");
    bg.Play();
    tap.Play();
    EXPECT_TRUE(tap.isPlaying());
    // The extra 0.05 s carries time past the clip's end, so the check does not hang on a frame
    // landing exactly there.
    StepSeconds(Audio::Clip("tap")->length() + 0.05);
    EXPECT_FALSE(tap.isPlaying()) << "a short clip ends";
    StepSeconds(Audio::Clip("music")->length() + 0.05);
    EXPECT_TRUE(bg.isPlaying()) << "a loop does not";

    bg.Pause();
    // A paused source reports that it is not playing, whereas the mixer device below still calls a
    // paused voice active.
    EXPECT_FALSE(bg.isPlaying());
    EXPECT_TRUE(Heard().empty());
    bg.UnPause();
    EXPECT_TRUE(bg.isPlaying());

    bg.mute = true;
    Step();
    EXPECT_TRUE(Heard().empty()) << "muted";
    bg.mute = false;
    bg.volume = 0.5f;
    Step();
    EXPECT_EQ(Heard().size(), 1u);

    bg.gameObject().SetActive(false);
    EXPECT_FALSE(bg.isPlaying()) << "switching the object off stops its sound";
    bg.gameObject().SetActive(true);
    // This play gives SetEnabled a running sound to silence; the next one shows that a disabled
    // source ignores Play as well.
    bg.Play();
    bg.SetEnabled(false);
    bg.Play();
    EXPECT_TRUE(Heard().empty()) << "a disabled source plays nothing";
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObject) {
    auto& o = Make("Music");
    // The object is hidden before the component is added, because on an active object Awake would
    // run inside AddComponent, before the clip and playOnAwake are set.
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = Audio::Clip("music");
    s.playOnAwake = true;
    EXPECT_TRUE(device().plays().empty());
    o.SetActive(true);
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].clip, "music");
}

TEST(AudioClips, AreSynthesizedOnlyWhenHeard) {
    // Headless runs play on the null device, which needs the length alone.
    auto clip = engine::AudioClip::Notes("test notes", {60, 64, 67}, 0.1f, 0.4f);
    const float length = clip->length();
    // Two gaps of 0.1 s between three notes plus 0.4 s for the last one give 0.6 s.
    EXPECT_NEAR(length, 0.6f, 0.01f);
    engine::NullAudioDevice device;
    device.Play("src", clip, 1, false);
    // This has to be checked before samples() is called, as that call is what makes the samples.
    EXPECT_FALSE(clip->synthesized());
    EXPECT_EQ(clip->samples().size(), static_cast<size_t>(length * engine::AudioClip::kSampleRate));
    EXPECT_TRUE(clip->synthesized());
}

TEST(MixerDevice, PlaysOnSdlMixer) {
    // SDL's dummy driver: the real mixer path with no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = engine::MixerAudioDevice::Open(error);
    ASSERT_NE(mixer, nullptr) << error;
    auto voice =
        mixer->Play("src", engine::AudioClip::Notes("test loop", {60, 67}, 0.1f, 0.4f), 1, true);
    EXPECT_TRUE(mixer->IsActive(voice));
    mixer->SetPaused(voice, true);
    EXPECT_TRUE(mixer->IsActive(voice)) << "paused is still active";
    // The flag is put back before the test ends, since a pause left on would silence the sources
    // of later tests.
    AudioListener::pause = true;
    mixer->Update();
    AudioListener::pause = false;
    mixer->Update();
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsActive(voice));
    EXPECT_FALSE(mixer->IsActive(mixer->Play("src", nullptr, 1, false))) << "no clip, no sound";
}

}  // namespace
}  // namespace leverleap::testing
