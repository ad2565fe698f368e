#pragma once
// The weight and its hook: it hangs over the lever the hero stands on, falls at the release
// and, striking the lever's weight end, has the hero launched.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace leverleap {

class Weight : public engine::Component {
public:
    /// Height of the weight above its anchor.
    float distance = 2.4f;
    /// The hook drawn above the weight.
    engine::Ref<engine::Transform> hook;
    /// The holder of the marker of where the weight falls: set on the anchor each time the
    /// weight is hung (the marker's own offset in it stays).
    engine::Ref<engine::Transform> dropMark;

    /// Hangs the weight, at rest, distance above pos, the hook back on it; both shown. The
    /// drop marker's holder moves to pos.
    void ResetPosWeigh(engine::Vec2 pos);
    /// At the release: the hook lets go and flies up by 7 over 0.5 s.
    void DoMoveUpHook();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace leverleap
