#pragma once
// The level's camera and the walls at the screen's edges that travel with it.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

struct LevelCamera {
    engine::GameObject& camera;
    engine::GameObject& walls;    // holds boxRight and boxTop; hidden while the camera travels
    engine::Transform& boxRight;  // the wall at the right edge, tagged "right"
    engine::Transform& boxTop;
};

/// "Main Camera", 10.88 units wide, with its zoom and shakes; its child "Walls" holds
/// "boxRight" and "boxTop".
LevelCamera BuildLevelCamera(engine::Scene& scene);

}  // namespace leverleap
