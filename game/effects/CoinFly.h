#pragma once
// The burst of gem icons that flies to the gem counter when a reward is claimed: the icons
// spring out from the centre, then fly into the counter and vanish.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class CoinFly : public engine::Component {
public:
    /// The first one, from its first frame. Optional to the reward panels and the heroes
    /// screen: they are also built alone (their test scenes) without the home screen's
    /// flight, and then pay without it.
    static inline engine::Ref<CoinFly>& instance = sceneContext.parts.coinFly;

    /// The gem icons of the burst (at least 5), under one parent centred on the screen.
    std::vector<engine::Ref<engine::GameObject>> listCoin;
    /// The gem counter icon they fly to.
    engine::Ref<engine::GameObject> imageGem;
    /// Counters of screens that open over imageGem's and hide it (the heroes screen's
    /// balance): the icons fly to the last of these that is showing, else to imageGem.
    std::vector<engine::Ref<engine::GameObject>> coveringCounters;
    /// Units of the icons' parent per unit of the burst's pattern: 1 for world objects;
    /// interface icons use canvas units, so a step of the pattern is this many of them.
    float unit = 1;

    void Start() override;
    void OnDestroy() override;

    /// Starts the burst.
    void ClaimClick();
    /// The burst: 0.25 s out to the five points, 0.25 s into the counter, then hidden.
    engine::Routine FlyCoin();

    /// Where the five icons spring to, in pattern units.
    static constexpr engine::Vec3 kSpread[5] = {
        {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, -2, 0}};

    /// The counter the icons fly to now: one the player sees.
    engine::GameObject* Counter() const;

private:
    /// The counter's place in the space of an icon's parent.
    engine::Vec3 TargetFor(engine::GameObject& icon) const;
};

}  // namespace leverleap
