#pragma once
// The level's camera and the walls at the screen's edges that travel with it.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

/// What BuildLevelCamera made, for the scene builder to hand on.
struct LevelCamera {
    /// "Main Camera", with its zoom and shakes.
    engine::GameObject& camera;
    /// "Walls", the camera's child: holds boxRight and boxTop; hidden while the camera travels.
    engine::GameObject& walls;
    /// The wall at the view's right edge, tagged "right"; GameController places it.
    engine::Transform& boxRight;
    /// The wall above the view; GameController places it.
    engine::Transform& boxTop;
};

/// "Main Camera", 10.88 units wide, with its zoom and shakes; its child "Walls" holds
/// "boxRight" and "boxTop".
LevelCamera BuildLevelCamera(engine::Scene& scene);

}  // namespace leverleap
