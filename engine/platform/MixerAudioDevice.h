#pragma once
// The window's audio device, on SDL_mixer: each voice a mixer channel.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    /// Opens the sound device; nullptr with error set when there is none.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    Voice Play(const std::string& source, const std::shared_ptr<const AudioClip>& clip,
               float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsActive(Voice voice) const override;
    void Update() override;

private:
    MixerAudioDevice() = default;
    int ChannelOf(Voice voice) const;
    struct Chunk {
        std::vector<unsigned char> bytes;  // what the mixer chunk points into
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Chunk> m_chunks;
    std::vector<std::shared_ptr<const AudioClip>> m_clips;  // keeps chunked clips alive
    std::vector<Voice> m_channelVoice;                      // the voice on each channel
    std::vector<bool> m_voicePaused;                        // per channel, by the source
    bool m_listenerPaused = false;
    float m_listenerVolume = 1;
};

}  // namespace engine
