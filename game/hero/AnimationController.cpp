/*
 * Turns the hero's state into animator parameters and plays his scripted scenes. The setters are
 * called on game events, while Update feeds in the vertical speed and tilts him once he starts to
 * fall. The deaths and the main-screen jump are coroutines whose waits line up animation, effects,
 * props and camera shakes, so changing one wait shifts every later step of that scene. Missing
 * parts are skipped, so a scene still runs without them.
 */
#include "game/hero/AnimationController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/effects/ParticleController.h"
#include "game/hero/HowToDie.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/ui/AnimUI.h"
#include "game/world/CameraZoom.h"

namespace leverleap {

using namespace engine;

namespace {

HowToDie* Props(Player* player) {
    return player ? player->howToDie.get() : nullptr;
}

}  // namespace

void AnimationController::Awake() {
    if (!instance) instance = this;
    StopAllRoutines();
}

void AnimationController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AnimationController::Update() {
    if (checkVel || !animator || !player || !player->rb) return;
    const float vy = player->rb->velocity().y;
    animator->SetFloat("Velocity", vy);
    // IsWeightCollision(true) sets the flag at launch; the first frame with a downward speed uses
    // it up, so the tween is not started again every frame.
    if (vy < 0 && animator->GetBool("isWeightCollision")) {
        // Once per flight: the hero leans into his fall.
        const float tilt = FlightTilt(animator->GetInteger("Angle"));
        tween::Rotate(transform(), {0, 0, tilt}, 0.5f);
        animator->SetBool("isWeightCollision", false);
    }
}

void AnimationController::IsLanding(bool b) {
    // Turns him upright again after the lean that Update gives him, over the same half second.
    tween::Rotate(transform(), {0, 0, 0}, 0.5f);
    if (!animator) return;
    animator->SetBool("isLanding", b);
    animator->SetBool("isWeightCollision", false);
}

void AnimationController::IsPressWeight(bool b) {
    if (animator) animator->SetBool("isPressWeight", b);
}

void AnimationController::IsWeightCollision(bool b) {
    if (!animator) return;
    animator->SetBool("isWeightCollision", b);
    // A launch ends the press and the landing, so the three flags do not hold at once.
    animator->SetBool("isPressWeight", false);
    animator->SetBool("isLanding", false);
}

void AnimationController::CheckAngle(int n) {
    if (animator) animator->SetInteger("Angle", n);
}

void AnimationController::CheckWaitingTime(float x) {
    if (animator) animator->SetFloat("WaitingTime", x);
}

void AnimationController::SetDieRagDoll() {
    if (animator) animator->SetBool("afterRagDoll", true);
}

void AnimationController::CheckCharacterSkin(const std::string& skinName) {
    // Any other name, an empty one included, gives skin 0.
    int skin = 0;
    if (skinName == "Char1")
        skin = 1;
    else if (skinName == "Char2")
        skin = 2;
    if (animator) animator->SetInteger("CharacterSkin", skin);
}

void AnimationController::CheckFirstJump() {
    if (animator) animator->SetTrigger("isFirstJump");
}

// Clears only the pressing, landing and flight state; the death flags, Angle and CharacterSkin
// keep their values.
void AnimationController::ResetAll() {
    if (!animator) return;
    animator->SetBool("isPressWeight", false);
    animator->SetBool("isLanding", false);
    animator->SetBool("isWeightCollision", false);
    animator->SetFloat("WaitingTime", 0);
}

void AnimationController::SetDieBreak() {
    if (animator) animator->SetBool("DieBreak", true);
}

void AnimationController::Shake(float duration, float magnitude) {
    if (player && player->cam) StartRoutine(player->cam->Shake(duration, magnitude));
}

ParticleController* AnimationController::Effects() const {
    return player ? player->particle.get() : nullptr;
}

void AnimationController::SetDieLighting() {
    StartRoutine(DieLighting());
}

// Counted from the start, the skin changes at 0.2 s, he is thrown up at 0.35 s, the animation
// slows at 0.45 s and applySetLighting follows at 1.7 s.
Routine AnimationController::DieLighting() {
    // The bolt of the hero's effects strikes every 1.5 s, shaking the camera, until the
    // death sequence ends; the storm's own bolts flicker round it meanwhile.
    if (ParticleController* effects = Effects()) StartRoutine(effects->PlayLighting());
    if (HowToDie* props = Props(player.get())) props->StrikeLightning(transform());
    co_await WaitForSeconds(0.2f);
    if (player && player->skeleton) player->skeleton->SetSkin("bo xuong");
    if (animator) animator->SetBool("DieLighting", true);
    co_await WaitForSeconds(0.15f);
    if (player && player->rb) player->rb->SetVelocity({1, 6});
    co_await WaitForSeconds(0.1f);
    if (animator) animator->speed = 0.3f;
    co_await WaitForSeconds(1.25f);
    if (player) player->applySetLighting();
}

void AnimationController::SetDieTrap() {
    if (animator) animator->SetBool("DieTrap", true);
    StartRoutine(DieTrap());
}

// The trap snaps at 0.2 s together with the first shake and the blood; the second shake comes at
// 1.3 s.
Routine AnimationController::DieTrap() {
    co_await WaitForSeconds(0.2f);
    Shake(0.3f, 0.2f);
    if (ParticleController* effects = Effects()) effects->PlayDieTrap();
    if (HowToDie* props = Props(player.get())) props->SnapGroundTrap(transform().position());
    co_await WaitForSeconds(1.1f);
    Shake(0.3f, 0.3f);
}

void AnimationController::SetDieTrapHead() {
    if (animator) animator->SetBool("DieHead", true);
    StartRoutine(DieTrapHead());
}

Routine AnimationController::DieTrapHead() {
    co_await WaitForSeconds(0.2f);
    Shake(0.4f, 0.2f);
    if (ParticleController* effects = Effects()) effects->PlayDieTrap();
    // The head trap falls for 0.4 s: it strikes at 1.4 s, with the second shake.
    co_await WaitForSeconds(0.8f);
    // Started at 1.0 s, so that the 0.4 s fall ends on the shake and the blood of the head.
    if (HowToDie* props = Props(player.get())) props->DropHeadTrap(transform().position());
    co_await WaitForSeconds(0.4f);
    Shake(0.4f, 0.2f);
    if (ParticleController* effects = Effects()) effects->PlayDieTrapHead();
}

void AnimationController::SetJumpMain() {
    StartRoutine(JumpMain());
}

// boxRight goes off at 0.5 s, the level display is called at 1.0 s, the jump animation starts at
// 1.5 s and he leaves the ground at 2.5 s.
Routine AnimationController::JumpMain() {
    co_await WaitForSeconds(0.5f);
    if (boxRight) boxRight->SetEnabled(false);
    co_await WaitForSeconds(0.5f);
    if (animUI) animUI->ShowLevel();
    co_await WaitForSeconds(0.5f);
    if (animator) animator->SetBool("jumpMain", true);
    co_await WaitForSeconds(1.0f);
    // Puts the animator in flight and sets the flag that lets Update tilt him when his upward
    // speed of 6 is spent, unless checkVel is set.
    IsWeightCollision(true);
    if (player) {
        if (player->rb) player->rb->SetVelocity({10, 6});
        // With his collider off, nothing can stop him by touching it during the leap.
        if (player->boxPlayer) player->boxPlayer->SetEnabled(false);
    }
}

void AnimationController::SetWalk(Transform& posFinish) {
    if (animator) animator->SetBool("isWalk", true);
    // An earlier tween on this transform, such as a tilt still running, must not go on during the
    // walk.
    tween::Kill(transform());
    // Held as a Ref because the walk ends 0.3 + 1.0 = 1.3 s later, when the marker may be gone.
    // The x is read now, so the walk's goal does not change if the marker moves.
    Ref<Transform> finish = posFinish;
    const float toX = posFinish.position().x;
    tween::MoveX(transform(), toX, 1.0f)
        .SetDelay(0.3f)
        .SetEase(tween::Ease::Linear)
        .OnComplete([finish] {
            if (!finish) return;
            // The marker's parent is what rises, 0.8 units over one second, once he has arrived; a
            // marker without a parent lifts nothing.
            if (Transform* platform = finish->parent())
                tween::MoveY(*platform, platform->position().y + 0.8f, 1.0f);
        });
}

}  // namespace leverleap
