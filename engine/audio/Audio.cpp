/*
 * Holds the process-wide audio state: one device, the clip makers, the clips already made and a
 * short log of plays. Sources fetch the device anew for each call, so installing another takes
 * effect at once. A clip goes through two maps, from its registered maker to the kept result, and
 * Reset leaves both alone while it replaces the device.
 */
#include "engine/audio/Audio.h"

#include <functional>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Holds a device at all times, since SetDevice turns null into a null device; device()
// dereferences it unchecked.
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

std::map<std::string, Audio::ClipMaker>& Makers() {
    static std::map<std::string, Audio::ClipMaker> makers;
    return makers;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Made() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> made;
    return made;
}

// Starts at 1 because a source reads voice 0 as nothing playing; Reset does not rewind it.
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

namespace {
std::deque<Audio::Played>& Recent() {
    static std::deque<Audio::Played> recent;
    return recent;
}
}  // namespace

const std::deque<Audio::Played>& Audio::recentPlays() {
    return Recent();
}

void Audio::RecordPlay(std::string clip, std::string player) {
    auto& recent = Recent();
    recent.push_back({std::move(clip), std::move(player), Time::frameCount});
    while (recent.size() > kRecentPlays) recent.pop_front();
}

void Audio::Reset() {
    Slot() = std::make_unique<NullAudioDevice>();
    AudioListener::Reset();
    Recent().clear();
}

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& name) {
    auto& made = Made();
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return nullptr;
    // A null result is stored too, so a maker that returns one is not called again.
    return made[name] = maker->second(name);
}

void Audio::RegisterClip(const std::string& name, ClipMaker maker) {
    Makers().try_emplace(name, std::move(maker));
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
