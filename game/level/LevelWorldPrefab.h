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

/// "Map" (with the level table and the background sets), "BackGround" with the sky, sun and
/// clouds, the parallax layers "Layer0" to "Layer2" and "Grass", "BackGroundMove" following
/// camera, and "Ground".
LevelWorld BuildLevelWorld(engine::Scene& scene, engine::Transform& camera);

}  // namespace leverleap
