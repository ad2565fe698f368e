#pragma once
// The level's world: the map parent with the backdrop it dresses, and the ground.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

class MapLevel;

struct LevelWorld {
    MapLevel& map;
    engine::GameObject& ground;  // tagged "Ground": a fall onto it is fatal
};

/// "Map" (with the level table read from content), "BackGround" with its sun and hills,
/// "BackGroundMove" following camera, and "Ground".
LevelWorld BuildLevelWorld(engine::Scene& scene, engine::Transform& camera);

}  // namespace leverleap
