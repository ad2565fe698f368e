#pragma once
// Turns the level's events into the hero's animator parameters, and stages the timed parts
// of his animations: the tilt in flight, the walk and exit jump at the finish, and the
// lightning and trap finishers.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class AnimUI;
class ParticleController;
class Player;

class AnimationController : public engine::Component {
public:
    /// The first one made; null once it is destroyed.
    static inline engine::Ref<AnimationController>& instance =
        sceneContext.parts.animationController;

    /// The hero's animator (set by BuildHero).
    engine::Ref<engine::Animator> animator;
    /// The hero on the same object (set by BuildHero).
    engine::Ref<Player> player;
    /// Set once the hero is a ragdoll: "Velocity" and the flight tilt stop for the run; set
    /// by HeroBecameRagdoll only.
    bool checkVel = false;
    /// The ragdoll has taken the hero's figure (DiePlayer): the animator no longer hears his
    /// velocity, nor leans him into his fall.
    void HeroBecameRagdoll() { checkVel = true; }
    /// The interface animations: the level caption flies away during the exit jump.
    engine::Ref<AnimUI> animUI;
    /// The right screen-edge wall, switched off so that the exit jump leaves the screen.
    engine::Ref<engine::BoxCollider2D> boxRight;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void IsLanding(bool b);
    void IsPressWeight(bool b);
    void IsWeightCollision(bool b);
    void CheckAngle(int n);
    void CheckWaitingTime(float x);
    void SetDieRagDoll();
    /// "CharacterSkin": 1 for "Char1", 2 for "Char2", 0 for any other skin.
    void CheckCharacterSkin(const std::string& skinName);
    void CheckFirstJump();
    void ResetAll();
    void SetDieBreak();
    /// The lightning finisher: bolts, the skeleton skin, a jolt, slow motion, then the throw.
    void SetDieLighting();
    void SetDieTrap();
    void SetDieTrapHead();
    /// The exit jump after the level is won.
    void SetJumpMain();
    /// Walks the hero to the finish's x; the finish's parent then rises.
    void SetWalk(engine::Transform& posFinish);

    /// The tilt of the falling hero for a launch at angle degrees: 30 from 41 up, else 40.
    static float FlightTilt(int angle) { return angle >= 41 ? 30.0f : 40.0f; }

private:
    /// The hero's camera shakes, as a routine of this component.
    void Shake(float duration, float magnitude);
    ParticleController* Effects() const;
    engine::Routine DieLighting();
    engine::Routine DieTrap();
    engine::Routine DieTrapHead();
    engine::Routine JumpMain();
};

}  // namespace leverleap
