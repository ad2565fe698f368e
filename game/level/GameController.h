#pragma once
// The level scene's first-frame set-up: the layout, the hero's skin, the camera's size and
// place, the screen-edge walls.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class MapLevel;

class GameController : public engine::Component {
public:
    /// The newest one made; null once it is destroyed.
    static inline engine::Ref<GameController>& instance = sceneContext.parts.gameController;

    // Set by the scene builder.
    /// The hero's skeleton, dressed in the chosen hero's skin on the first frame.
    engine::Ref<engine::SkeletonAnimation> player;
    /// The level's map: it loads the layout and the background on the first frame.
    engine::Ref<MapLevel> map;
    /// The screen-edge wall tagged "right", placed at the view's right edge on the first
    /// frame.
    engine::Ref<engine::Transform> boxRight;
    /// The wall above the view, placed 0.5 world units over its top on the first frame.
    engine::Ref<engine::Transform> boxTop;
    /// The ground, raised 0.2 world units on screens 1.9 times as wide as high or wider.
    engine::Ref<engine::Transform> Ground;
    /// The weight's drop marker, lowered by 0.2 world units on such wide screens.
    engine::Ref<engine::Transform> posWeight;
    /// The power bar ("PowerBar" of the interface), lowered by as much as 0.2 world units
    /// show on screen, on such wide screens.
    engine::Ref<engine::Transform> posPower;
    /// The camera's orthographic size after the set-up, in world units (written here).
    float sizeCam = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Dresses the hero in the selected hero's skin.
    void LoadPlayer();
};

}  // namespace leverleap
