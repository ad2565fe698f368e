#pragma once
// A sound: mono samples synthesized at start-up. We ship no sound files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;
    /// Mono, -1 to 1, at kSampleRate.
    std::vector<float> samples;

    /// Seconds the clip lasts.
    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }

    /// A sine tone gliding from one frequency to another, with a short attack and a
    /// decay so that it never clicks.
    static std::shared_ptr<AudioClip> Tone(std::string name, float fromHz, float toHz,
                                           float seconds, float volume = 0.5f);
    /// A burst of noise that dies away; lowPass in (0, 1] dulls it (thuds, wood, wind).
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float volume,
                                            float lowPass, uint32_t seed);
    /// A loop of notes (MIDI numbers, 0 a rest), each lasting beatSeconds, over a soft
    /// bass drone; the end meets the start without a click.
    static std::shared_ptr<AudioClip> MusicLoop(std::string name, const std::vector<int>& notes,
                                                float beatSeconds, float volume = 0.25f);
};

}  // namespace engine
