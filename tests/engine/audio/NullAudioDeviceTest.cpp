// The headless sound device over a long run: what it remembers stays bounded.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::NullAudioDevice;

// Drives a device of its own, apart from the one behind Audio, to check that old plays leave the
// log in order and that finished voices go while loops stay.
class NullAudioDeviceTest : public HeadlessTest {};

TEST_F(NullAudioDeviceTest, KeepsTheRecentPlaysOfALongRunInOrder) {
    NullAudioDevice device;
    auto clip = engine::Audio::Clip("jump");
    // More than three times the kept count overshoots the upper bound of twice that count, so the
    // log must have been trimmed by the end.
    const size_t total = 3 * NullAudioDevice::kKeptPlays + 17;
    for (size_t i = 0; i < total; ++i) device.Play("source " + std::to_string(i), clip, 1, false);
    const auto& plays = device.plays();
    ASSERT_GE(plays.size(), NullAudioDevice::kKeptPlays);
    EXPECT_LE(plays.size(), 2 * NullAudioDevice::kKeptPlays);
    EXPECT_EQ(plays.back().source, "source " + std::to_string(total - 1));
    // Names carry the play's index, so the front shows that only the oldest were dropped: with 30
    // plays and 10 kept, it would be number 20.
    EXPECT_EQ(plays.front().source, "source " + std::to_string(total - plays.size()));
}

TEST_F(NullAudioDeviceTest, AVoiceThatPlayedOutIsGoneWhileALoopGoesOn) {
    NullAudioDevice device;
    auto clip = engine::Audio::Clip("jump");
    const auto loop = device.Play("music", clip, 1, true);
    const auto once = device.Play("jump", clip, 1, false);
    EXPECT_TRUE(device.IsActive(once));
    StepSeconds(static_cast<double>(clip->length()) + 0.1);
    device.Play("later", clip, 1, false);  // forgets what has played out
    EXPECT_FALSE(device.IsActive(once));
    EXPECT_TRUE(device.IsActive(loop));
}

}  // namespace
}  // namespace leverleap::testing
