#pragma once
// Turns the hero into a ragdoll when a blow hits him: at once fatal (RagDoll) or a
// knock-down after which he gets up again (RagDollAfterDie).

#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

namespace leverleap {

class Player;

class DiePlayer : public engine::Component {
public:
    engine::Ref<Player> player;
    engine::Ref<engine::SkeletonRagdoll2D> ragdoll;
    /// The figure's own animation, off while the ragdoll has it.
    engine::Ref<engine::Component> animPlayer;
    /// Hidden when the hero gets up, so that no lever holds him any more.
    engine::Ref<engine::GameObject> posMap;
    unsigned groundMask = engine::kAllLayers;
    /// Seconds the ragdoll takes to blend back into the standing hero.
    float restoreDuration = 0.5f;

    void Awake() override;

    /// Posts the death, then throws the ragdoll.
    void RagDoll();
    /// Throws the ragdoll; 2 s later he gets up and falls to the ground.
    void RagDollAfterDie();
    /// Throws the ragdoll with velocity (-10, 5), once until he is back on his feet.
    void ApplyRagDoll();

private:
    engine::Routine Restore();
};

}  // namespace leverleap
