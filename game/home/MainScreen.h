#pragma once
// The home scene, "MainScreen": the first scene of the game.

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Scene;
}

namespace leverleap {

/// Builds the home scene: the progress store, the services that start with the game, the
/// persistent holder, the sound manager, and the home screen on its canvas: the background
/// picture, the hero on the backdrop, the gem balance, the logo, the buttons of the panels
/// and the start button, the home screen's own panels and the scene transition.
void BuildMainScreen(engine::Scene& scene);

/// The home background pictures, one per group of six backgrounds.
std::vector<engine::Sprite> HomeBackgrounds();

}  // namespace leverleap
