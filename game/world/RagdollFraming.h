#pragma once
// Keeps the hero in sight from the blow that throws him until the game-over panel: the
// camera follows his ragdoll (and the hero getting up) so he is never off the view's side,
// the sky backdrop going along; the finishers' last throws stay under the view's top.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace leverleap {

class RagdollFraming : public engine::Component {
public:
    /// How far inside the view's left and right edges he is kept, in world units.
    float margin = 1.2f;
    /// How quickly the camera closes the gap (1 / s).
    float sharpness = 8;

    void LateUpdate() override;

    /// Where the hero is to be seen now: his ragdoll's root while he is one, else his body.
    static bool HeroPoint(engine::Vec2& point);
    /// A throw of the ragdoll from `from` at `velocity`, made gentler where it would carry
    /// him out of the view: he rises no higher than just under its top, and lands short of
    /// its side. The direction is kept.
    static engine::Vec2 ThrowInView(engine::Vec2 from, engine::Vec2 velocity);
};

}  // namespace leverleap
