#pragma once
// Tips a lever when the object it sits on falls onto the lever's weight end or middle.

#include "engine/core/Component.h"

namespace leverleap {

class FallDownPlayer : public engine::Component {
public:
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace leverleap
