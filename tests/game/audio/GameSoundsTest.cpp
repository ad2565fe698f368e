// The game's sound set: every clip synthesized, audible, unclipped, each its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "game/audio/GameSounds.h"

namespace leverleap::testing {
namespace {

using engine::Audio;

// The fixture's constructor registers the sounds, and GoogleTest builds a new fixture for each
// test, so RegisterGameSounds runs again before the second test and has to bear being repeated in
// one process.
class GameSounds : public ::testing::Test {
protected:
    GameSounds() { RegisterGameSounds(); }
};

TEST_F(GameSounds, TheSoundSetIsSynthesized) {
    auto names = Audio::ClipNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        auto clip = Audio::Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.03f) << name;
        // The peak is the largest absolute sample, so a clip that swings only below zero is
        // measured too. Samples of 0.2 and -0.7 give a peak of 0.7.
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.01f) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name << " would clip";
        EXPECT_LT(std::fabs(clip->samples().back()), 0.02f) << name << " ends in a click";
    }
    EXPECT_GT(Audio::Clip("music")->length(), 4.0f);
    EXPECT_EQ(Audio::Clip("music"), Audio::Clip("music")) << "made once";
    EXPECT_EQ(Audio::Clip("no such sound"), nullptr);
}

TEST_F(GameSounds, EachRecipeSoundsItsOwn) {
    // Two launch sounds, two cries, two creaks: same kind, different sound.
    for (auto [a, b] : {std::pair{"jump", "jump1"},
                        {"hurt", "hurt2"},
                        {"creak", "creak3"},
                        {"land", "land1"},
                        {"body", "head"}}) {
        const auto& x = Audio::Clip(a)->samples();
        const auto& y = Audio::Clip(b)->samples();
        const size_t n = std::min(x.size(), y.size());
        float difference = 0;
        for (size_t i = 0; i < n; ++i) difference += std::fabs(x[i] - y[i]);
        // The sum is divided by the shorter clip's sample count, so this is a mean gap per sample
        // and the longer clip's tail is ignored. Two clips that differ only in length would
        // therefore score 0 and fail.
        EXPECT_GT(difference / static_cast<float>(n), 0.01f) << a << " and " << b;
    }
}

}  // namespace
}  // namespace leverleap::testing
