#pragma once
// A sound: mono samples synthesized from a recipe. We ship no sound files.
//
// A clip knows its length at once but makes its samples the first time they are asked for,
// which only a real audio device does: headless runs and tests, on the null device, never
// pay for synthesis.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Writes a clip's samples into a buffer already sized to the clip.
    using Recipe = std::function<void(std::vector<float>&)>;

    std::string name;

    /// A clip of `count` samples made by recipe when first heard.
    AudioClip(std::string name, size_t count, Recipe recipe);

    /// Seconds the clip lasts.
    float length() const { return static_cast<float>(m_count) / kSampleRate; }
    /// Mono, -1 to 1, at kSampleRate; synthesized on the first call.
    const std::vector<float>& samples() const;
    /// Whether the samples exist yet.
    bool synthesized() const { return !m_recipe; }

    /// A sine tone gliding from one frequency to another, with a short attack and a
    /// decay so that it never clicks.
    static std::shared_ptr<AudioClip> Tone(std::string name, float fromHz, float toHz,
                                           float seconds, float volume = 0.5f);
    /// A burst of noise that dies away; lowPass in (0, 1] dulls it (thuds, wood, wind).
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float volume,
                                            float lowPass, uint32_t seed);
    /// A loop of notes (MIDI numbers, 0 a rest), each lasting beatSeconds, over a soft bass:
    /// one held note per bar when `bass` names them (the notes split evenly into that many
    /// bars), else a drone; the end meets the start without a click.
    static std::shared_ptr<AudioClip> MusicLoop(std::string name, const std::vector<int>& notes,
                                                float beatSeconds, float volume = 0.25f,
                                                std::vector<int> bass = {});

    /// A plucked or struck note sequence (MIDI numbers, 0 a rest): each note rings with a few
    /// soft harmonics and dies away; `ring` is how long a note sounds past its slot.
    static std::shared_ptr<AudioClip> Notes(std::string name, const std::vector<int>& notes,
                                            float noteSeconds, float volume, float ring = 0.3f,
                                            float brightness = 0.3f);
    /// A voiced glide with vibrato and warm harmonics: cries, creaks, groans.
    static std::shared_ptr<AudioClip> Voice(std::string name, float fromHz, float toHz,
                                            float seconds, float volume, float vibratoHz,
                                            float vibratoDepth, float brightness);
    /// A blow: a pitched body dropping from hz to a third of it, under dulled noise.
    static std::shared_ptr<AudioClip> Thud(std::string name, float hz, float seconds, float volume,
                                           float noiseMix, uint32_t seed);

private:
    size_t m_count = 0;
    mutable std::vector<float> m_samples;
    mutable Recipe m_recipe;
};

}  // namespace engine
