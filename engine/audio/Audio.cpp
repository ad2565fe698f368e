#include "engine/audio/Audio.h"

#include <functional>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

using Maker = std::function<std::shared_ptr<AudioClip>(const std::string&)>;

// The game's sound set: short tones for the interface, noise bursts for blows, a loop of
// music. Each is made the first time it is asked for.
const std::map<std::string, Maker>& Makers() {
    using C = AudioClip;
    static const std::map<std::string, Maker> makers = {
        {"tap", [](const std::string& n) { return C::Tone(n, 880, 880, 0.06f, 0.4f); }},
        {"click", [](const std::string& n) { return C::Tone(n, 660, 990, 0.08f, 0.4f); }},
        {"play", [](const std::string& n) { return C::Tone(n, 523, 1046, 0.25f, 0.4f); }},
        {"claim", [](const std::string& n) { return C::Tone(n, 784, 1568, 0.2f, 0.4f); }},
        {"hover", [](const std::string& n) { return C::Tone(n, 1200, 1000, 0.12f, 0.3f); }},
        {"transition", [](const std::string& n) { return C::Noise(n, 0.35f, 0.3f, 0.08f, 7); }},
        {"fail", [](const std::string& n) { return C::Tone(n, 440, 220, 0.5f, 0.45f); }},
        {"complete", [](const std::string& n) { return C::Tone(n, 523, 1568, 0.6f, 0.45f); }},
        {"jump", [](const std::string& n) { return C::Tone(n, 300, 700, 0.18f, 0.45f); }},
        {"land", [](const std::string& n) { return C::Noise(n, 0.12f, 0.6f, 0.05f, 11); }},
        {"weight", [](const std::string& n) { return C::Noise(n, 0.25f, 0.8f, 0.03f, 13); }},
        {"wood", [](const std::string& n) { return C::Noise(n, 0.1f, 0.7f, 0.2f, 17); }},
        {"body", [](const std::string& n) { return C::Noise(n, 0.15f, 0.7f, 0.04f, 19); }},
        {"hurt", [](const std::string& n) { return C::Tone(n, 600, 300, 0.3f, 0.4f); }},
        {"creak", [](const std::string& n) { return C::Tone(n, 140, 110, 0.4f, 0.35f); }},
        {"coin", [](const std::string& n) { return C::Tone(n, 1318, 1760, 0.15f, 0.35f); }},
        {"stab", [](const std::string& n) { return C::Noise(n, 0.08f, 0.6f, 0.9f, 23); }},
        {"thunder", [](const std::string& n) { return C::Noise(n, 1.2f, 0.8f, 0.02f, 29); }},
        {"open_box", [](const std::string& n) { return C::Tone(n, 392, 1175, 0.4f, 0.4f); }},
        {"die", [](const std::string& n) { return C::Tone(n, 330, 110, 0.7f, 0.45f); }},
        {"music",
         [](const std::string& n) {
             return C::MusicLoop(n, {60, 64, 67, 72, 67, 64, 0, 64, 62, 65, 69, 74, 69, 65, 0, 62,
                                     57, 60, 64, 69, 64, 60, 0, 60, 59, 62, 67, 71, 67, 62, 0, 55},
                                 0.25f);
         }},
    };
    return makers;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Made() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> made;
    return made;
}

AudioDevice::Voice s_nextVoice = 1;
}  // namespace

AudioDevice& Audio::device() {
    return *Slot();
}

NullAudioDevice* Audio::nullDevice() {
    return dynamic_cast<NullAudioDevice*>(Slot().get());
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Audio::Reset() {
    Slot() = std::make_unique<NullAudioDevice>();
    AudioListener::Reset();
}

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& name) {
    auto& made = Made();
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return nullptr;
    return made[name] = maker->second(name);
}

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers()) names.push_back(name);
    return names;
}

AudioDevice::Voice Audio::NextVoice() {
    return s_nextVoice++;
}

}  // namespace engine
