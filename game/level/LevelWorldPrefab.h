#pragma once
// The level's world: the map parent with the backdrop it dresses, and the ground.

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace leverleap {

class MapLevel;
struct LevelCamera;

/// What BuildLevelWorld made, for the scene builder to hand on.
struct LevelWorld {
    /// The level's map on "Map", its background renderers and sprites filled in.
    MapLevel& map;
    /// "Ground", tagged "Ground": a fall onto it is fatal.
    engine::GameObject& ground;
};

/// "Map" (with the level table and the background sets), "BackGround" with the sky, sun and
/// clouds, the parallax layers "Layer0" to "Layer2" and "Grass", "BackGroundMove" following
/// camera, and "Ground".
LevelWorld BuildLevelWorld(engine::Scene& scene, const LevelCamera& camera);

/// The sky's bands hung from one holder "BackGround/Sky" fitted to the view's height
/// (BGScaler), so that its colours run from the top of every view down to the horizon. Made
/// after the level's set-up object (GameController): the fitter's first frame then measures
/// the camera as the set-up sized it.
void FitSkyToView(LevelWorld& world);

}  // namespace leverleap
