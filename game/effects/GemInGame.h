#pragma once
// A gem placed in a level: the hero's touch pays it out once, and it flies to the gem
// counter of the level screen and vanishes, leaving its sparkle where it was.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace leverleap {

class GemInGame : public engine::Component {
public:
    /// Base payout.
    int gemPerCoin = 10;
    /// Payout multiplier in percent; times the stored "GEM_FOR_START" on the first frame.
    int diamondMultiple = 100;
    /// The sparkle shown when the gem is taken.
    engine::Ref<engine::GameObject> particleGem;
    /// The gem icon of the level screen's counter, where the gem flies; the view's top-left
    /// corner when there is none.
    engine::Ref<engine::GameObject> imgCoin;
    /// Taken: the trigger is off and the flight under way.
    bool taken = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// gemPerCoin x diamondMultiple / 100, in whole gems.
    int Payout() const { return gemPerCoin * diamondMultiple / 100; }
    /// The world point under the counter's icon that a gem taken now flies to.
    engine::Vec3 FlightTarget() const;
};

}  // namespace leverleap
