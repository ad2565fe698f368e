#pragma once
// The hero: the swinging aiming arrow, the launch, and what each tagged thing the body
// touches does to him.

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class CameraZoom;
class DiePlayer;
class ParticleController;
class HowToDie;
class TriggerLever;

class Player : public engine::Component {
public:
    /// The hero's gravity scale: the dotted preview (drawn under plain gravity with speed
    /// mass) then lies on his path (launched at 1.5 x mass).
    static constexpr float kGravityScale = 2.25f;

    /// The first Player made; null once it is destroyed.
    static inline engine::Ref<Player>& instance = sceneContext.parts.player;

    /// The death has been handled (Game's OnPlayerDie handler); set by DeathHandled only.
    bool isDie = false;
    /// Game's death handler has taken his death: no later post of it is handled again.
    void DeathHandled() { isDie = true; }
    /// The aiming arrow; it swings in arrowHolder. Set by BuildHero.
    engine::Ref<engine::GameObject> arrow;
    /// The arrow's holder, hidden when he dies or the game is over; set by BuildHero.
    engine::Ref<engine::GameObject> arrowHolder;
    /// The hint marker at the arrow's tip, shown once a hint is used; set by BuildHero.
    engine::Ref<engine::GameObject> hintMarker;
    /// The arrow's angle as shown and used for the launch, in degrees; 25 on waking, then
    /// stepped by AimAngle (held by HoldLaunchAngle, given back by AimAgain).
    int forceAngle = 25;
    /// The exact swinging angle, in degrees; 25 on waking, then stepped by AimAngle.
    float forceAngleFake = 25.0f;
    /// Degrees per aim step. Constant.
    float anglePerFrame = 0.4f;
    /// The swing's direction: +1 up, -1 down; turned by AimAngle at the bounds.
    int angleDir = 1;
    /// The swing's lower bound, in degrees. Constant.
    int minAngle = 20;
    /// The swing's upper bound, in degrees. Constant.
    int maxAngle = 75;
    /// Aim steps since the last turn, a count; AimAngle counts it.
    int step = 0;
    /// Seconds of game time since the last aim step; Update counts it.
    float timer = 0;
    /// forceAngle in radians (x 3.14 / 180), refreshed by Update while the screen is held.
    float angle = 0;
    /// Holding the screen freezes the arrow; set by AimingStarts only.
    bool startAngle = false;
    /// The weight and its marker are shown, a second after the scene starts (Game): from now
    /// on holding the screen freezes the arrow.
    void AimingStarts() { startAngle = true; }
    /// The hero's body: his own on waking; the ragdoll removes it and DiePlayer's
    /// AddRigidbody puts the new one here when he gets up.
    engine::Ref<engine::Rigidbody2D> rb;
    /// The foot touched a "LeverDie" part; set by FootTouchedLeverDie only, never cleared in
    /// the scene run.
    bool checkContactLeverDie = false;
    /// His foot met a lever's weight end (TriggerLever): no later lever landing counts.
    void FootTouchedLeverDie() { checkContactLeverDie = true; }
    /// The body's collider (set by the builder).
    engine::Ref<engine::BoxCollider2D> boxPlayer;
    /// The ragdoll whose root body gets the throws' velocities (set by the builder).
    engine::Ref<engine::SkeletonRagdoll2D> ragdoll;
    /// The foot trigger (set by the builder).
    engine::Ref<TriggerLever> leftFoot;
    /// The tutorial: the arrow keeps swinging while the screen is held.
    bool isTutorial = false;
    /// The hero is a ragdoll: the lever-to-lever camera moves are skipped and the ragdoll
    /// framing follows him; set by BecameRagdoll only.
    bool stopCamera = false;
    /// The ragdoll has taken his figure (DiePlayer): the camera frames his ragdoll from now on.
    void BecameRagdoll() { stopCamera = true; }
    /// The arrow does not move.
    bool stopArrow = false;
    /// The tutorial's mass window is active.
    bool runWeigh = false;
    /// After a landing: the arrow swings again (AimAgain) and the weight waits; on a teaching
    /// level the tutorial's stops come back.
    void ReadyForTheNextShot(bool teaching) {
        runWeigh = false;
        stopArrow = false;
        AimAgain();
        if (teaching) isTutorial = true;
    }
    // Set by the builders.
    /// The finishers' props (the stone, the car, the lightning, the traps).
    engine::Ref<HowToDie> howToDie;
    /// His skeleton: the figure, its skin and its clips.
    engine::Ref<engine::SkeletonAnimation> skeleton;
    /// The hero's effects (BuildHeroEffects).
    engine::Ref<ParticleController> particle;
    /// The camera's zoom and shakes (BuildHeroEffects, from the main camera).
    engine::Ref<CameraZoom> cam;
    /// His foot trigger's transform ("foot").
    engine::Ref<engine::Transform> posFoot;
    /// His body's transform: the hero's own object.
    engine::Ref<engine::Transform> posBody;
    // Points on the hero's bones that effects are hung on, so that they go where he goes
    // as a ragdoll: the foot (the blood of a landing on a lever's near edge), the body (the
    // blood of a hit on a lever's side) and the head (the lightning).
    /// The foot's point ("footBone", on the bone "foot_l").
    engine::Ref<engine::Transform> boneFoot;
    /// The body's point ("bodyBone", on "torso").
    engine::Ref<engine::Transform> boneBody;
    /// The head's point ("head", on "head").
    engine::Ref<engine::Transform> boneHead;
    /// He has landed on the first lever; set by LandedOnFirstLever only.
    bool isFirstJumpDone = false;
    /// His start hop has landed on the first lever (TriggerLever).
    void LandedOnFirstLever() { isFirstJumpDone = true; }
    /// The DiePlayer on his object, fetched on waking.
    engine::Ref<DiePlayer> diePlayer;
    /// The lever part tagged "Lever0" the body last rested on; set by OnCollisionStay2D.
    engine::Ref<engine::Transform> leverOnPlayer;
    /// A fatal fall to the "Ground" has been handled (its finisher drawn, the death posted
    /// 2.6 s later); set by his own OnCollisionEnter2D, never cleared in the scene run.
    bool check = false;
    /// The chosen hero's id, a hero number (GameController, on the first frame).
    int id = 20;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    /// Shows the arrow holder and lets the arrow swing.
    void ShowArrow();
    /// One step of the arrow's swing, with the tutorial's stops.
    void AimAngle();
    /// From the release until the next aim the arrow stays at the angle it was let go at:
    /// forceAngle, the arrow and the readout hold it while the swing's phase runs on
    /// unseen, so the next aim's arrow is where it would have been (recorded press timings
    /// depend on it).
    void HoldLaunchAngle();
    /// The next aim: the arrow shows its swing's phase again.
    void AimAgain();
    bool launchAngleHeld() const { return m_launchAngleHeld; }
    /// The tutorial's target mass for a launch at angle degrees.
    float MassTutorialAddForce(float angle, float a, float b);
    /// Launches the hero at force degrees with the weight's mass.
    void JumpPlayer(int force);
    /// The body falls through everything and the death is posted.
    void PlayerDown();
    /// The lightning's last blow: the death is posted and the ragdoll is thrown up high.
    void applySetLighting();

    /// The two numbers of a "level_config_player" text, when it is two finite numbers;
    /// quiet (any thread may ask).
    static std::optional<std::pair<float, float>> ParseLevelConfig(const std::string& text);
    /// The two numbers of "level_config_player"; "0,1" (with one warning) when the value
    /// is not two finite numbers separated by a comma.
    static std::pair<float, float> LevelConfig();
    /// The same for a value given.
    static std::pair<float, float> LevelConfig(const std::string& text);
    /// The launch factor k for a hero dx left of his lever's centre on a lever half wide.
    static float LaunchFactor(float dx, float half, float a, float b);

private:
    /// forceAngle holds the launch angle while the arrow swings on in m_swingAngle: set by
    /// HoldLaunchAngle, cleared by AimAgain.
    bool m_launchAngleHeld = false;
    /// The swing's angle while forceAngle holds the launch angle.
    int m_swingAngle = 0;

    void SideHitCheck(engine::Collision2D& collision, bool isFinish);
    /// The top-blood effect moved to a point and played.
    void PlayTopBlood(engine::Vec3 at);

public:
    /// Hangs an effect on one of the hero's bones where it stands now, at this scale.
    static void AttachToBone(engine::GameObject* effect, engine::Transform* bone, float scale);

private:
    /// Where a wooden block struck the hero, for its splash.
    engine::Vec2 WoodHitPoint(const engine::GameObject& wood) const;
};

}  // namespace leverleap
