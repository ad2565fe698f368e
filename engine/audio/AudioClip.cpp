/*
 * Builds sounds as recipes that run later. Each factory works out the length in samples, captures
 * its parameters by value and returns without synthesizing; samples() then hands the recipe a
 * zeroed buffer of that length to fill in place. The recipes share a few helpers: Envelope shapes
 * loudness, Harmonics and NoiseSource supply raw sound, and Normalize sets the peak where sounds
 * were mixed or filtered.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Negative lengths count as zero and fractions of a sample are cut off: 0.5 seconds gives 22050
// samples.
size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate);
}

// Rises over 5 ms and falls to nothing at the end.
float Envelope(size_t i, size_t n) {
    float t = static_cast<float>(i) / AudioClip::kSampleRate;
    float attack = std::min(1.0f, t / 0.005f);
    // Squared below, so the fade is quick at first: halfway through, the level is 0.25. The max
    // keeps a length of zero from dividing by zero.
    float left = 1.0f - static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
    return attack * left * left;
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 and 57 gives 220.
float MidiHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// xorshift: the same clip every run, without the game's random sequence.
struct NoiseSource {
    // Must not start at zero: shifts and xors of zero stay zero, which would make the output
    // constant. Callers swap seed 0 for 1.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A soft tone with a few harmonics, falling off by `brightness` each.
float Harmonics(float phase, float brightness) {
    float v = std::sin(phase);
    float k = brightness;
    // Overtones 2, 3 and 4 are weighted by brightness, its square and its cube: 0.3, 0.09 and
    // 0.027 for a brightness of 0.3.
    for (int h = 2; h <= 4; ++h, k *= brightness) v += k * std::sin(phase * static_cast<float>(h));
    return v / (1 + brightness + brightness * brightness);
}

// Scales a mix to a peak: what was added up never clips, and a dulled sound is as loud as
// it was asked to be.
void Normalize(std::vector<float>& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent buffer, such as a sequence of rests, has no peak to scale by and stays as it is.
    if (top > 0)
        for (float& v : s) v *= peak / top;
}
}  // namespace

AudioClip::AudioClip(std::string clipName, size_t count, Recipe recipe)
    : name(std::move(clipName)), m_count(count), m_recipe(std::move(recipe)) {}

const std::vector<float>& AudioClip::samples() const {
    // The recipe doubles as the mark that samples are still to be made. Clearing it also frees
    // what it captured, and later calls return the same buffer.
    if (m_recipe) {
        // Zeros matter because MusicLoop and Notes add into the buffer instead of assigning.
        m_samples.assign(m_count, 0.0f);
        m_recipe(m_samples);
        m_recipe = nullptr;
    }
    return m_samples;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float fromHz, float toHz,
                                           float seconds, float volume) {
    return std::make_shared<AudioClip>(
        std::move(name), SampleCount(seconds), [=](std::vector<float>& out) {
            const size_t n = out.size();
            float phase = 0;
            for (size_t i = 0; i < n; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
                float hz = fromHz + (toHz - fromHz) * t;
                // Phase is summed sample by sample, so a changing frequency bends the wave without
                // a jump; the sine of hz times elapsed time would glide too far.
                phase += kTwoPi * hz / kSampleRate;
                if (phase > kTwoPi) phase -= kTwoPi;
                out[i] = std::sin(phase) * volume * Envelope(i, n);
            }
        });
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float volume,
                                            float lowPass, uint32_t seed) {
    return std::make_shared<AudioClip>(std::move(name), SampleCount(seconds),
                                       [=](std::vector<float>& out) {
                                           const size_t n = out.size();
                                           NoiseSource noise{seed ? seed : 1u};
                                           float smooth = 0;
                                           float k = std::clamp(lowPass, 0.01f, 1.0f);
                                           for (size_t i = 0; i < n; ++i) {
                                               // A one-pole low-pass: each step moves k of the way
                                               // to the new noise value. At k = 1 the noise passes
                                               // unchanged; the floor of 0.01 keeps it from
                                               // sticking at zero.
                                               smooth += (noise.Next() - smooth) * k;
                                               out[i] = smooth * volume * Envelope(i, n);
                                           }
                                           Normalize(out, volume);
                                       });
}

std::shared_ptr<AudioClip> AudioClip::MusicLoop(std::string name, const std::vector<int>& notes,
                                                float beatSeconds, float volume,
                                                std::vector<int> bass) {
    const size_t beat = SampleCount(beatSeconds);
    return std::make_shared<AudioClip>(
        std::move(name), beat * notes.size(), [=](std::vector<float>& out) {
            const size_t n = out.size();
            for (size_t b = 0; b < notes.size(); ++b) {
                if (notes[b] <= 0) continue;
                const float hz = MidiHz(notes[b]);
                // A plucked note: a fundamental and a softer octave, ringing a little into
                // the next beat, wrapped round at the loop's end.
                const size_t ringFor = beat + beat / 2;
                for (size_t i = 0; i < ringFor; ++i) {
                    const float t = static_cast<float>(i) / kSampleRate;
                    const float v =
                        std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t);
                    // The modulo carries the last note's ring to the start. With four beats of 100
                    // samples, that note begins at 300, lasts 150, and its final 50 samples land
                    // on 0 to 49. Adding keeps the notes already there.
                    out[(b * beat + i) % n] += v * volume * 0.6f * Envelope(i, ringFor);
                }
            }
            if (!bass.empty()) {
                // Each bar's root, swelling in and fading out within its bar, so that bars
                // and the loop's seam meet in silence.
                const size_t bar = n / bass.size();
                // Integer division above keeps k * bar + i under n; samples left over after the
                // last bar get no bass.
                for (size_t k = 0; k < bass.size(); ++k) {
                    if (bass[k] <= 0) continue;
                    const float hz = MidiHz(bass[k]);
                    for (size_t i = 0; i < bar; ++i) {
                        const float t = static_cast<float>(i) / kSampleRate;
                        const float u = static_cast<float>(i) / static_cast<float>(bar);
                        const float swell = std::sin(u * 3.14159265f);
                        const float v =
                            std::sin(kTwoPi * hz * t) + 0.25f * std::sin(kTwoPi * 2 * hz * t);
                        out[k * bar + i] += v * volume * 0.45f * swell;
                    }
                }
                Normalize(out, std::min(0.9f, volume * 1.2f));
                return;
            }
            // The drone's period divides the loop, so the end meets the start.
            const float loopSeconds = static_cast<float>(n) / kSampleRate;
            // Rounds the drone to whole cycles per loop: 2.01 seconds at 55 Hz is 110.55 cycles,
            // so 111 are used, at about 55.22 Hz.
            const float droneHz = std::round(55.0f * loopSeconds) / std::max(loopSeconds, 1e-3f);
            for (size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / kSampleRate;
                out[i] += std::sin(kTwoPi * droneHz * t) * volume * 0.35f;
            }
            Normalize(out, std::min(0.9f, volume * 1.2f));
        });
}

std::shared_ptr<AudioClip> AudioClip::Notes(std::string name, const std::vector<int>& notes,
                                            float noteSeconds, float volume, float ring,
                                            float brightness) {
    const size_t slot = SampleCount(noteSeconds);
    const size_t tail = SampleCount(ring);
    return std::make_shared<AudioClip>(
        std::move(name), slot * notes.size() + tail, [=](std::vector<float>& out) {
            const size_t n = out.size();
            for (size_t k = 0; k < notes.size(); ++k) {
                if (notes[k] <= 0) continue;
                const float hz = MidiHz(notes[k]);
                const size_t start = k * slot;
                // A note sounds for its slot plus the tail, overlapping later ones: 0.2-second
                // slots with a 0.3-second ring let each sound for 0.5 seconds.
                const size_t length = std::min(n - start, slot + tail);
                float phase = 0;
                for (size_t i = 0; i < length; ++i) {
                    phase += kTwoPi * hz / kSampleRate;
                    // Only whole turns are removed, so the multiples of phase that Harmonics takes
                    // stay continuous, while the float stays small enough to add fine steps.
                    if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
                    out[start + i] += Harmonics(phase, brightness) * Envelope(i, length);
                }
            }
            Normalize(out, volume);
            // Runs after Normalize and brings the last 400 samples, about 9 ms, down linearly to
            // 1/400 of their level.
            for (size_t i = 0; i < n; ++i)
                out[i] *= std::min(1.0f, static_cast<float>(n - i) / 400);
        });
}

std::shared_ptr<AudioClip> AudioClip::Voice(std::string name, float fromHz, float toHz,
                                            float seconds, float volume, float vibratoHz,
                                            float vibratoDepth, float brightness) {
    return std::make_shared<AudioClip>(
        std::move(name), SampleCount(seconds), [=](std::vector<float>& out) {
            const size_t n = out.size();
            float phase = 0;
            for (size_t i = 0; i < n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
                const float t = static_cast<float>(i) / kSampleRate;
                // An arch: the voice swells, then fades.
                const float swell = std::sin(std::min(u * 3.0f, 1.0f) * 1.5707963f);
                // Vibrato scales the gliding pitch: at 200 Hz a depth of 0.05 swings it between
                // 190 and 210.
                const float hz = (fromHz + (toHz - fromHz) * u) *
                                 (1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t));
                phase += kTwoPi * hz / kSampleRate;
                if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
                out[i] = Harmonics(phase, brightness) * swell * Envelope(i, n);
            }
            Normalize(out, volume);
        });
}

std::shared_ptr<AudioClip> AudioClip::Thud(std::string name, float hz, float seconds, float volume,
                                           float noiseMix, uint32_t seed) {
    return std::make_shared<AudioClip>(
        std::move(name), SampleCount(seconds), [=](std::vector<float>& out) {
            const size_t n = out.size();
            NoiseSource noise{seed ? seed : 1u};
            float phase = 0, smooth = 0;
            for (size_t i = 0; i < n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
                const float f = hz * (1 - 0.66f * u);
                phase += kTwoPi * f / kSampleRate;
                if (phase > kTwoPi) phase -= kTwoPi;
                smooth += (noise.Next() - smooth) * 0.15f;
                // Falls to about 0.007 by the end, on top of Envelope's own fade, which puts the
                // weight of the blow at its start.
                const float decay = std::exp(-u * 5);
                // A noiseMix of 0 leaves only the tone and 1 only the noise. Smoothing takes level
                // from the noise, and the factor 2 gives part of it back.
                out[i] = (std::sin(phase) * (1 - noiseMix) + smooth * 2 * noiseMix) * decay *
                         Envelope(i, n);
            }
            Normalize(out, volume);
        });
}

}  // namespace engine
