#pragma once
// The level scene, "GamePlayScreen": loaded anew for every attempt.

namespace engine {
class Scene;
}

namespace leverleap {

/// Where the hero stands when the scene is built: every layout puts its first lever where
/// his hop (velocity (5, 5)) lands him.
inline constexpr float kHeroStartX = -3.25f;
inline constexpr float kHeroStartY = -1.15f;

/// Builds the camera (its child "Walls" holds the screen-edge walls), the backdrop, the
/// ground "Ground", the map parent "Map", the hero "Player" with his arrow and foot, the
/// weight and its hook, the dotted preview, the sound manager, and "Canvas" with
/// "PowerBar", "powerText", "scoreText" and the hold button "TapButton"; then the session
/// objects "Game" and "GameController". Makes the progress store when there is none.
void BuildGamePlayScreen(engine::Scene& scene);

}  // namespace leverleap
