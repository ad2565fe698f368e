#pragma once
// The hero's visible feedback: the flight trail, the landing dust, the blood of each kind
// of death, the repeating lightning of the lightning death, and the stone's light and glow.
// Each effect is a scene object that plays its particles while shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace leverleap {

class Player;

class ParticleController : public engine::Component {
public:
    // The effects, set by the builder; each plays while shown.
    /// The puffs left where he flies.
    engine::Ref<engine::GameObject> trail;
    /// The dust of a landing.
    engine::Ref<engine::GameObject> jump;
    /// The blood of a stone's hit.
    engine::Ref<engine::GameObject> blood_impact;
    /// The blood of the spikes and of a lever's weight end.
    engine::Ref<engine::GameObject> blood_LeverDie;
    /// The blood of a blow from above (wood).
    engine::Ref<engine::GameObject> blood_top;
    /// The blood of a hit on a lever's side.
    engine::Ref<engine::GameObject> blood_impactLever;
    /// The bolt of the lightning death, with its halo and sparks.
    engine::Ref<engine::GameObject> lighting;
    /// The lightning's object as the hero's final blow re-parents it (the same bolt).
    engine::Ref<engine::GameObject> ariLighting;
    /// The blood of the ground trap, which keeps dripping until the death sequence ends.
    engine::Ref<engine::GameObject> blood_trap;
    /// The blood of the head trap, at his head.
    engine::Ref<engine::GameObject> blood_head;
    /// The car's first splash, shown at the blow (PlayDieCar); set by BuildHeroEffects.
    engine::Ref<engine::GameObject> blood_car;
    /// The car's second splash, shown 0.45 s after the first at carSplashPoint
    /// (PlayerDieRightCar); set by BuildHeroEffects.
    engine::Ref<engine::GameObject> blood_left;
    /// Where the second car splash plays: the hero model's place for it (set by the builder;
    /// this component's object when unset).
    engine::Ref<engine::Transform> carSplashPoint;
    /// The stone finisher's light motes, hung on the stone by AttachStoneLight; set by
    /// BuildHeroEffects.
    engine::Ref<engine::GameObject> lightingStone;
    /// The stone finisher's glow, hung on the stone with the motes; set by BuildHeroEffects.
    engine::Ref<engine::GameObject> glowStone;
    /// The hero (set by the builder).
    engine::Ref<Player> player;
    /// Set when the death sequence ends; stops the lightning at its next turn.
    bool check = false;

    void PlayParticleTrail();
    void PauseParticleTrail();
    void PlayParticleJump();
    void PauseParticleJump();
    /// A stone hit.
    void PlayImpactBlood();
    /// Puts out the stone's light and glow.
    void PauseStone();
    /// Spikes and deadly levers.
    void PlayImpactLeverDie();
    /// blood_top where it stands (the caller has placed it), unrotated.
    void PlayImpactTop();
    /// blood_top at p (depth 0), unrotated.
    void PlayImpactWood(engine::Vec2 p);
    /// blood_impactLever at p (depth 0).
    void PlayImpactLever(engine::Vec2 p);
    void PlayDieTrap();
    void PlayDieTrapHead();
    /// blood_car now, the second splash 0.45 s later.
    void PlayDieCar();
    /// The second car splash, at carSplashPoint.
    void PlayerDieRightCar();
    /// Run by the caller: a bolt every 1.5 s (shown 1.2 s, the camera shaken 0.2 s into
    /// each), until check is set.
    engine::Routine PlayLighting();
    /// The end of the death sequence: the trap, head, lightning and car effects go out,
    /// the lightning stops, and the hero is hidden.
    void PauseParticle();

    /// Hangs the stone's light and glow on a stone (the falling stone of a death, a stone
    /// of the level) and lights them.
    void AttachStoneLight(engine::Transform& stone);

    /// Shows an effect; one already shown starts its particles again, so that every call
    /// is seen.
    static void Show(engine::GameObject* effect);
    static void Hide(engine::GameObject* effect);
};

}  // namespace leverleap
