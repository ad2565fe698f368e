#pragma once
// Where sources send their sound: SDL_mixer in the window, the null device headless.

#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    /// One playing clip; 0 is none. Numbers are never reused within a process.
    using Voice = int;

    virtual ~AudioDevice() = default;

    /// Starts a clip from its beginning for a source (named by its object's path).
    virtual Voice Play(const std::string& source, const std::shared_ptr<const AudioClip>& clip,
                       float volume, bool loop) = 0;
    /// Ends a voice at once; an ended or unknown voice is ignored.
    virtual void Stop(Voice voice) = 0;
    /// Holds or resumes one voice where it is.
    virtual void SetPaused(Voice voice, bool paused) = 0;
    /// 0 to 1, from the next sound on.
    virtual void SetVolume(Voice voice, float volume) = 0;
    /// True while the voice has not ended or been stopped (paused voices included).
    virtual bool IsActive(Voice voice) const = 0;
    /// Brings the device in line with the listener's pause and volume; once a frame.
    virtual void Update() {}
};

}  // namespace engine
