/*
 * Plays clips through SDL_mixer by tying voice numbers to mixer channels. Play converts a clip to
 * the device's format the first time it is heard, keeps the result for later plays, and notes the
 * voice against the channel the mixer picked. The other calls look that channel up again and do
 * nothing when the voice no longer has one. A channel sounds only when neither its own voice nor
 * the listener is paused; Update carries listener changes to the mixer.
 */
#include "engine/platform/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

int MixVolume(float v) {
    // Clamped first, so the result stays within 0 to MIX_MAX_VOLUME (128); 0.5 gives 64, and
    // fractions are cut off.
    return static_cast<int>(Mathf::Clamp01(v) * MIX_MAX_VOLUME);
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound device (") + Mix_GetError() + ")";
        // Balances the successful init above, as no device object exists yet whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    int channels = Mix_AllocateChannels(kChannels);
    // Sized by what the mixer granted, so an index into either vector is a channel number; 0 marks
    // a channel with no voice.
    device->m_channelVoice.assign(static_cast<size_t>(channels), 0);
    device->m_voicePaused.assign(static_cast<size_t>(channels), false);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop before their chunks are freed, and chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_chunks) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    for (size_t c = 0; c < m_channelVoice.size(); ++c)
        if (m_channelVoice[c] == voice) return static_cast<int>(c);
    return -1;
}

AudioDevice::Voice MixerAudioDevice::Play(const std::string&,
                                          const std::shared_ptr<const AudioClip>& clip,
                                          float volume, bool loop) {
    Voice voice = Audio::NextVoice();
    // A voice number is handed out even when nothing can sound; later calls with it find no
    // channel, and IsActive gives false.
    if (!clip || clip->samples().empty()) return voice;
    auto found = m_chunks.find(clip.get());
    if (found == m_chunks.end()) {
        // Our clips are mono floats; the device takes whatever it opened with.
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format,
                              static_cast<Uint8>(channels), rate) < 0)
            return voice;
        Chunk chunk;
        size_t bytes = clip->samples().size() * sizeof(float);
        cvt.len = static_cast<int>(bytes);
        // SDL converts in place and the data may grow on the way, so the buffer is len_mult times
        // the source; it is cut to the converted length below.
        chunk.bytes.resize(bytes * static_cast<size_t>(cvt.len_mult));
        std::memcpy(chunk.bytes.data(), clip->samples().data(), bytes);
        cvt.buf = chunk.bytes.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return voice;
        chunk.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        // The mixer chunk points at these bytes without copying them. Moving the Chunk into the
        // map keeps the vector's storage where it is, so the pointer stays good.
        chunk.chunk =
            Mix_QuickLoad_RAW(chunk.bytes.data(), static_cast<Uint32>(chunk.bytes.size()));
        if (!chunk.chunk) return voice;
        // The map is keyed by the clip's address; holding the clip stops that address being reused
        // by another one.
        m_clips.push_back(clip);
        found = m_chunks.emplace(clip.get(), std::move(chunk)).first;
    }
    // The first -1 asks for any free channel, the second loops without end. With every channel
    // busy the result is -1 and the sound is dropped.
    int channel = Mix_PlayChannel(-1, found->second.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channelVoice.size())) return voice;
    m_channelVoice[static_cast<size_t>(channel)] = voice;
    m_voicePaused[static_cast<size_t>(channel)] = false;
    Mix_Volume(channel, MixVolume(volume));
    // A voice started while the listener is paused waits, and Update resumes it.
    if (m_listenerPaused) Mix_Pause(channel);
    return voice;
}

void MixerAudioDevice::Stop(Voice voice) {
    int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    m_channelVoice[static_cast<size_t>(c)] = 0;
}

void MixerAudioDevice::SetPaused(Voice voice, bool paused) {
    int c = ChannelOf(voice);
    if (c < 0) return;
    m_voicePaused[static_cast<size_t>(c)] = paused;
    if (paused || m_listenerPaused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, MixVolume(volume));
}

bool MixerAudioDevice::IsActive(Voice voice) const {
    int c = ChannelOf(voice);
    // A finished sound leaves its voice on the channel until another takes it, so the mixer is
    // asked too.
    return c >= 0 && Mix_Playing(c) != 0;
}

void MixerAudioDevice::Update() {
    if (AudioListener::volume != m_listenerVolume) {
        m_listenerVolume = AudioListener::volume;
        Mix_MasterVolume(MixVolume(m_listenerVolume));
    }
    if (AudioListener::pause == m_listenerPaused) return;
    m_listenerPaused = AudioListener::pause;
    for (size_t c = 0; c < m_channelVoice.size(); ++c) {
        if (!m_channelVoice[c]) continue;
        int channel = static_cast<int>(c);
        // A voice paused by its own source stays paused when the listener resumes.
        if (m_listenerPaused || m_voicePaused[c])
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }
}

}  // namespace engine
