#pragma once
// An audio player on an object: one clip at a time.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    /// 0 to 1.
    float volume = 1;
    bool loop = false;
    bool mute = false;
    /// Starts the clip when the source is enabled.
    bool playOnAwake = false;

    /// Plays the clip from its start, replacing whatever this source was playing.
    void Play();
    /// Ends the clip; a later Play starts it again from the start.
    void Stop();
    /// Holds the clip where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// Playing and not paused.
    bool isPlaying() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    AudioDevice::Voice m_voice = 0;
    bool m_paused = false;
    float m_sentVolume = 1;
};

}  // namespace engine
