#pragma once
// The audio device the game plays through, and the clips it synthesizes at start-up.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;
class NullAudioDevice;

class Audio {
public:
    /// The device in use: a null device unless a window run installed another.
    static AudioDevice& device();
    /// The device in use when it is the null one (headless runs, tests), else nullptr.
    static NullAudioDevice* nullDevice();
    /// Installs a device; sources playing on the old one stop being heard.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    /// A fresh null device and listener (new runs, tests). The clips are kept.
    static void Reset();

    /// A clip of the game's sound set by name ("tap", "jump", "music", ...; see Names),
    /// synthesized on first use; nullptr for an unknown name.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name);
    /// The names of the synthesized sound set.
    static std::vector<std::string> ClipNames();

    // Called by devices.
    static AudioDevice::Voice NextVoice();
};

}  // namespace engine
