#pragma once
// A gem pick-up in the level: the hero passing through it adds gems.

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace leverleap {

class FallingRock : public engine::Component {
public:
    /// Gems the pick-up adds when the hero passes through it; the default, no builder changes it.
    int gemPerCoin = 5;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace leverleap
