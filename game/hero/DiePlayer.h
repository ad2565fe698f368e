#pragma once
// Turns the hero into a ragdoll when a blow hits him: at once fatal (RagDoll) or a
// knock-down after which he gets up again (RagDollAfterDie); and stages the finisher that
// ends him once he lies on the ground.

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

namespace leverleap {

class Player;

class DiePlayer : public engine::Component {
public:
    /// The five finishers, in the order of their share of the draw.
    enum class Finisher { Stone, Lightning, GroundTrap, HeadTrap, Car };

    /// The hero (set by BuildHero).
    engine::Ref<Player> player;
    /// His ragdoll, which takes the figure at a fatal blow (set by BuildHero).
    engine::Ref<engine::SkeletonRagdoll2D> ragdoll;
    /// The hero's animator, off while the ragdoll has the figure.
    engine::Ref<engine::Animator> animPlayer;
    /// The level's content: hidden when the hero gets up, so that no lever holds him.
    engine::Ref<engine::Transform> posMap;
    /// The layers the getting-up hero looks for the ground on (the builder leaves out the
    /// ragdoll's own).
    unsigned groundMask = engine::kAllLayers;
    /// Seconds the ragdoll takes to blend back into the standing hero.
    float restoreDuration = 0.5f;

    void Awake() override;
    void Start() override;

    /// Posts the death, then throws the ragdoll.
    void RagDoll();
    /// Throws the ragdoll; 2 s later he gets up and falls to the ground.
    void RagDollAfterDie();
    /// Throws the ragdoll with velocity (-10, 5), once until he is back on his feet.
    void ApplyRagDoll();
    /// Draws a finisher (r from 0 to 25) and stages it.
    void RandomDie();
    /// Stages the finisher that the draw r (0 to 25) picks.
    void StageDie(int r);

    /// Which finisher a draw picks: stone 0-2, lightning 3-14, ground trap 15-17, head trap
    /// 18-20, car 21-25.
    static Finisher FinisherFor(int r);

private:
    engine::Routine Restore();
    /// Stands the hero on his own body again, after the ragdoll has blended out.
    void AddRigidbody();
};

}  // namespace leverleap
