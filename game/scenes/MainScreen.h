#pragma once
// The home scene, "MainScreen": the first scene of the game.

namespace engine {
class Scene;
}

namespace leverleap {

/// Builds the home scene: the progress store, the services that start with the game, the
/// camera and the canvas.
void BuildMainScreen(engine::Scene& scene);

}  // namespace leverleap
