#pragma once
// The weight and its hook: it hangs over the lever the hero stands on, falls at the release
// and, striking the lever's weight end, has the hero launched.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace leverleap {

class Weight : public engine::Component {
public:
    /// Height of the weight above its anchor, in world units; the default, no builder
    /// changes it.
    float distance = 2.4f;
    /// The hook drawn above the weight ("Hook", with the rope); set by BuildWeight.
    engine::Ref<engine::Transform> hook;
    /// The highest its top may hang (world y): over a high lever on a wide screen it hangs
    /// lower, under the level screen's top controls. No limit unless the scene sets one
    /// (GameController, on the first frame, from AimView::WeightTopLimit).
    float topLimit = std::numeric_limits<float>::infinity();
    /// The holder of the marker of where the weight falls: set on the anchor each time the
    /// weight is hung (the marker's own offset in it stays). Set by BuildWeight ("PosWeigh").
    engine::Ref<engine::Transform> dropMark;

    /// How high above an anchor at height y it hangs: distance, or less under topLimit.
    float HangHeight(float y) const;
    /// Hangs the weight, at rest, HangHeight above pos, the hook back on it; both shown. The
    /// drop marker's holder moves to pos.
    void ResetPosWeigh(engine::Vec2 pos);
    /// At the release: the hook lets go and flies up by 7 over 0.5 s.
    void DoMoveUpHook();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Leaves the weight's image where it struck the lever's end, riding it as it tips.
    void LeaveRestingOn(engine::GameObject& part);
};

}  // namespace leverleap
