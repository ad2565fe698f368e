#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate);
}

// Rises over 5 ms and falls to nothing at the end.
float Envelope(size_t i, size_t n) {
    float t = static_cast<float>(i) / AudioClip::kSampleRate;
    float attack = std::min(1.0f, t / 0.005f);
    float left = 1.0f - static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
    return attack * left * left;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float fromHz, float toHz,
                                           float seconds, float volume) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    size_t n = SampleCount(seconds);
    clip->samples.resize(n);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
        float hz = fromHz + (toHz - fromHz) * t;
        phase += kTwoPi * hz / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        clip->samples[i] = std::sin(phase) * volume * Envelope(i, n);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float volume,
                                            float lowPass, uint32_t seed) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    size_t n = SampleCount(seconds);
    clip->samples.resize(n);
    uint32_t state = seed ? seed : 1u;
    float smooth = 0;
    float k = std::clamp(lowPass, 0.01f, 1.0f);
    for (size_t i = 0; i < n; ++i) {
        // xorshift: the same clip every run, without the game's random sequence.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        smooth += (white - smooth) * k;
        clip->samples[i] = smooth * volume * Envelope(i, n);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::MusicLoop(std::string name, const std::vector<int>& notes,
                                                float beatSeconds, float volume) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    size_t beat = SampleCount(beatSeconds);
    size_t n = beat * notes.size();
    clip->samples.assign(n, 0.0f);
    for (size_t b = 0; b < notes.size(); ++b) {
        if (notes[b] <= 0) continue;
        float hz = 440.0f * std::pow(2.0f, static_cast<float>(notes[b] - 69) / 12.0f);
        for (size_t i = 0; i < beat; ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            // A plucked note: a fundamental and a softer octave, fading over the beat.
            float v = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t);
            clip->samples[b * beat + i] += v * volume * 0.6f * Envelope(i, beat);
        }
    }
    // The drone's period divides the loop, so the end meets the start.
    float loopSeconds = static_cast<float>(n) / kSampleRate;
    float droneHz = std::round(55.0f * loopSeconds) / std::max(loopSeconds, 1e-3f);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        clip->samples[i] += std::sin(kTwoPi * droneHz * t) * volume * 0.35f;
    }
    return clip;
}

}  // namespace engine
