#pragma once
// The level's sound manager with one source per kind of sound.

namespace engine {
class Scene;
}

namespace leverleap {

/// "AudioManager" with its sources.
void BuildLevelAudio(engine::Scene& scene);

}  // namespace leverleap
