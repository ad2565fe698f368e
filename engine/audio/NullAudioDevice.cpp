/*
 * Stands in for sound output by bookkeeping alone: Play logs a record and stores a voice state,
 * which later calls edit or read. Sounding decides from Time::unscaledTime and the clip's length
 * whether a voice is still going, and finished voices are removed at the next Play. Only the
 * clip's name and length are read, so no samples are synthesized.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace engine {

AudioDevice::Voice NullAudioDevice::Play(const std::string& source,
                                         const std::shared_ptr<const AudioClip>& clip, float volume,
                                         bool loop) {
    Voice voice = Audio::NextVoice();
    // Audibility is judged once, at the start; a source unmuted later leaves this record as it
    // was.
    PlayRecord record{source, clip ? clip->name : "", Time::frameCount,
                      !AudioListener::pause && volume > 0 && AudioListener::volume > 0};
    // Trimming waits for twice kKeptPlays and then keeps the newest kKeptPlays, so old records go
    // in batches, not on each Play.
    if (m_plays.size() >= 2 * kKeptPlays)
        m_plays.erase(m_plays.begin(), m_plays.end() - static_cast<long>(kKeptPlays));
    m_plays.push_back(record);
    // A voice that has played out is gone, as on a real device.
    std::erase_if(m_voices, [this](const auto& entry) { return !Sounding(entry.second); });
    m_voices[voice] = {record, Time::unscaledTime, clip ? clip->length() : 0, volume, loop, false};
    return voice;
}

void NullAudioDevice::Stop(Voice voice) {
    m_voices.erase(voice);
}

void NullAudioDevice::SetPaused(Voice voice, bool paused) {
    // Looked up with find because indexing would create an entry for an unknown voice.
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = paused;
}

void NullAudioDevice::SetVolume(Voice voice, float volume) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.volume = volume;
}

bool NullAudioDevice::Sounding(const VoiceState& v) const {
    return v.loop || v.paused || Time::unscaledTime - v.startedAt < static_cast<double>(v.length);
}

bool NullAudioDevice::IsActive(Voice voice) const {
    auto it = m_voices.find(voice);
    return it != m_voices.end() && Sounding(it->second);
}

std::vector<PlayRecord> NullAudioDevice::Audible() const {
    std::vector<PlayRecord> out;
    if (AudioListener::pause || AudioListener::volume <= 0) return out;
    for (const auto& [voice, v] : m_voices)
        if (!v.paused && v.volume > 0 && IsActive(voice)) out.push_back(v.record);
    return out;
}

}  // namespace engine
