#pragma once
// A seesaw of the level: its children are the tagged parts; it tips about its own origin
// (the top of the pivot).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace leverleap {

class Lever : public engine::Component {
public:
    /// The collider of the "LeverDie" part; it becomes a trigger when the lever tips, so
    /// that a tipped lever no longer holds anything up on that side. Set by BuildLever.
    engine::Ref<engine::BoxCollider2D> boxRight;
    /// The point over the weight end where the weight rests on a lever landed on: above the
    /// middle of the weight end, at the board's top; set by BuildLever.
    engine::Ref<engine::Transform> weightAnchor;

    /// Tips the weight end down: turns to -80 degrees over 0.5 s, creaks, and lets go of
    /// whatever rests on the weight end.
    void LeverRotateRight();
    /// Tips the other way, to 80 degrees over 0.5 s.
    void LeverRotateLeft();
    /// The weight end solid again, or a trigger.
    void SetBoxTrue();
    void SetBoxFalse();
};

}  // namespace leverleap
