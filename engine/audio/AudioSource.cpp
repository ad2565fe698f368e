/*
 * Plays through whichever device is installed, keeping only a voice number, where 0 means none.
 * Play ends the old voice before it starts and records a new one; pause and volume calls reach the
 * device only while a voice number is held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    // Stop has already run, so a source without a clip or not enabled falls silent here.
    if (!clip || !isActiveAndEnabled()) return;
    m_sentVolume = EffectiveVolume();
    m_voice = Audio::device().Play(gameObject().path(), clip, m_sentVolume, loop);
    Audio::RecordPlay(clip->name, gameObject().path());
}

void AudioSource::Stop() {
    if (m_voice) Audio::device().Stop(m_voice);
    m_voice = 0;
    m_paused = false;
}

void AudioSource::Pause() {
    if (!m_voice || m_paused) return;
    m_paused = true;
    Audio::device().SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (!m_voice || !m_paused) return;
    m_paused = false;
    Audio::device().SetPaused(m_voice, false);
}

bool AudioSource::isPlaying() const {
    // A clip that has played out leaves m_voice set, so the device is asked as well.
    return m_voice && !m_paused && Audio::device().IsActive(m_voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Volume and mute may be set at any time; the device hears of it once a frame.
    if (m_voice && EffectiveVolume() != m_sentVolume) {
        m_sentVolume = EffectiveVolume();
        Audio::device().SetVolume(m_voice, m_sentVolume);
    }
}

}  // namespace engine
