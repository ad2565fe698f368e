#pragma once
// The home scene's bootstrap: the frame rate, the persistent holder, the home shop strip.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class MenuScreenController;
class ShopMainHomeController;

class MainHomeController : public engine::Component {
public:
    /// The live bootstrap, from its first frame.
    static inline engine::Ref<MainHomeController>& instance = sceneContext.parts.mainHomeController;

    /// The home screen; set by BuildMainScreen.
    engine::Ref<MenuScreenController> menuScreen;
    /// The home shop strip, which Init starts; set by BuildHomeShopAndRewards.
    engine::Ref<ShopMainHomeController> shopMainHomeController;

    /// Frame rate 100; the holder is instantiated from its prefab when there is none.
    void Awake() override;
    /// Init.
    void Start() override;
    void OnDestroy() override;
    /// Becomes the live bootstrap, builds the shop strip's hero cards and lets sound play.
    void Init();
};

}  // namespace leverleap
