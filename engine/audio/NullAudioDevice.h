#pragma once
// The device of headless runs and tests: no sound, a record of every play.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct PlayRecord {
    std::string source;  // the path of the source's object
    std::string clip;
    int frame = 0;
    /// False when the listener was paused, the volume zero or the source muted: the play
    /// happened but nobody heard it start.
    bool audible = true;
};

class NullAudioDevice : public AudioDevice {
public:
    Voice Play(const std::string& source, const std::shared_ptr<const AudioClip>& clip,
               float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsActive(Voice voice) const override;

    /// The plays since the device was made, in order: at least the last kKeptPlays of them
    /// (older ones are forgotten, so that a long run does not grow without end).
    const std::vector<PlayRecord>& plays() const { return m_plays; }
    static constexpr size_t kKeptPlays = 4096;
    /// Forgets the plays recorded so far.
    void ClearPlays() { m_plays.clear(); }
    /// Clips that would be heard right now (active, not held, not silenced), by source.
    std::vector<PlayRecord> Audible() const;

private:
    struct VoiceState {
        PlayRecord record;
        double startedAt = 0;  // unscaled seconds
        float length = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    bool Sounding(const VoiceState& v) const;

    std::map<Voice, VoiceState> m_voices;
    std::vector<PlayRecord> m_plays;
};

}  // namespace engine
