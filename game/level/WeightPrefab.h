#pragma once
// The weight that drops on a lever's far end, with its rope.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

struct LevelWeight {
    /// "Weight" (with Weight, a trigger box and a body without gravity), hidden until the
    /// session shows it; its child "Hook" is the rope.
    engine::GameObject& weight;
    /// "PosWeigh", the holder of the drop marker, hidden until the session shows it.
    engine::Transform& objPosWeigh;
    /// Its child "posWeight", the marker: two chevrons pointing down at the spot the weight
    /// strikes.
    engine::Transform& posWeight;
};

/// The weight hanging over the first lever of the given level's layout, and the marker of
/// where it falls.
LevelWeight BuildWeight(engine::Scene& scene, int level);

}  // namespace leverleap
