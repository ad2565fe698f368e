#pragma once
// The sound manager with one player per kind of sound and its clip banks, and the death
// sounds' player: what a scene that plays sound holds.

namespace engine {
class Scene;
}

namespace leverleap {

class AudioManager;

/// "AudioManager" with its players and the music, "AudioBanks" with every clip bank, and
/// "AudioDieManager". Any scene that plays sound can build it (the level, the home screen).
AudioManager& BuildLevelAudio(engine::Scene& scene);

}  // namespace leverleap
