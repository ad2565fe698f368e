#pragma once
// The level scene's first-frame set-up: the layout, the hero's skin, the camera's size and
// place, the screen-edge walls.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace leverleap {

class MapLevel;

class GameController : public engine::Component {
public:
    /// The newest one made; null once it is destroyed.
    static inline engine::Ref<GameController> instance;

    // Set by the scene builder.
    /// The hero's skeleton, dressed in the chosen hero's skin on the first frame.
    engine::Ref<engine::SkeletonAnimation> player;
    /// The level's map: it loads the layout and the background on the first frame.
    engine::Ref<MapLevel> map;
    /// The screen-edge walls, placed at the view's right edge and above its top.
    engine::Ref<engine::Transform> boxRight;
    engine::Ref<engine::Transform> boxTop;
    /// The ground, the weight's indicator and the power bar: nudged on wide screens.
    engine::Ref<engine::Transform> Ground;
    engine::Ref<engine::Transform> posWeight;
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
