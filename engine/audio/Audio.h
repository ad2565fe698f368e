#pragma once
// The audio device the game plays through, and the set of clips a game registers by name,
// each synthesized the first time it is asked for.

#include <deque>
#include <functional>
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
    /// A fresh null device and listener, and no recent plays (new runs, tests). The clips
    /// are kept.
    static void Reset();

    /// Makes a clip of name; called once, at the first Clip(name).
    using ClipMaker = std::function<std::shared_ptr<AudioClip>(const std::string& name)>;
    /// Adds a clip to the set; a name registered again keeps its first maker.
    static void RegisterClip(const std::string& name, ClipMaker maker);
    /// A registered clip by name, made on first use and kept; nullptr for an unknown name.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name);
    /// The names of the registered clips.
    static std::vector<std::string> ClipNames();

    /// One sound started by a source, whatever the device.
    struct Played {
        std::string clip;
        std::string player;  // the path of the source's object
        int frame = 0;
    };
    /// The sounds started lately, oldest first: the last kRecentPlays of them.
    static const std::deque<Played>& recentPlays();
    static constexpr size_t kRecentPlays = 300;
    /// Called by a source when it starts a clip.
    static void RecordPlay(std::string clip, std::string player);

    // Called by devices.
    static AudioDevice::Voice NextVoice();
};

}  // namespace engine
