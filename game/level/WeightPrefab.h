#pragma once
// The weight that drops on a lever's far end, with its rope.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

/// "Weight" (with Weight, a trigger box and a body without gravity) hanging over the first
/// lever of the given level's layout; its child "Hook" is the rope.
engine::GameObject& BuildWeight(engine::Scene& scene, int level);

}  // namespace leverleap
