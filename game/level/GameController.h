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

    engine::Ref<engine::SkeletonAnimation> player;
    engine::Ref<MapLevel> map;
    engine::Ref<engine::Transform> boxRight;
    engine::Ref<engine::Transform> boxTop;
    engine::Ref<engine::Transform> Ground;
    engine::Ref<engine::Transform> posWeight;
    engine::Ref<engine::Transform> posPower;
    float sizeCam = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Dresses the hero in the selected hero's skin.
    void LoadPlayer();
};

}  // namespace leverleap
