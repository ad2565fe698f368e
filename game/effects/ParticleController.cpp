/*
 * Switches the hero's effect objects on and off, nearly all through Show and Hide, which accept an
 * unset effect. Some effects are first moved to the place of the blow, and two run on a clock: the
 * second car splash and the repeating lightning. PauseParticle ends a death by hiding effects,
 * raising the flag the lightning loop tests, and hiding the hero.
 */
#include "game/effects/ParticleController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Helper.h"
#include "game/hero/HowToDie.h"
#include "game/hero/Player.h"
#include "game/world/CameraZoom.h"

namespace leverleap {

using namespace engine;

namespace {

// The lightning outlives nothing: it holds the controller by a Ref and ends with it.
Routine Lightning(Ref<ParticleController> self) {
    // One turn lasts 1.2 + 0.3 = 1.5 s. The flag is read only here, so PauseParticle hides the
    // bolt at once while the loop itself ends when its current waits are over.
    while (self && !self->check) {
        ParticleController::Show(self->lighting.get());
        self->StartRoutine(Helper::StartAction(
            [self] {
                // The controller may be gone when the 0.2 s are over, so the Ref is tested again
                // before use.
                if (!self) return;
                if (CameraZoom* zoom =
                        Camera::main() ? Camera::main()->GetComponent<CameraZoom>() : nullptr)
                    self->StartRoutine(zoom->Shake(0.9f, 0.4f));
            },
            0.2f));
        co_await WaitForSeconds(1.2f);
        if (!self) co_return;
        ParticleController::Hide(self->lighting.get());
        co_await WaitForSeconds(0.3f);
    }
}

void Unrotate(GameObject& object) {
    // This is the world rotation, so the effect is straight even under a tilted parent.
    object.transform().SetRotation(Quaternion::identity());
}

}  // namespace

void ParticleController::Show(GameObject* effect) {
    if (!effect) return;
    if (!effect->activeSelf()) {
        effect->SetActive(true);
        return;
    }
    // Activating an active object would change nothing, so the systems are started by hand, and
    // only those that would have started on being enabled.
    for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>())
        if (system->playOnEnable) system->Play();
}

void ParticleController::Hide(GameObject* effect) {
    if (effect) effect->SetActive(false);
}

void ParticleController::PlayParticleTrail() {
    Show(trail.get());
}
void ParticleController::PauseParticleTrail() {
    Hide(trail.get());
}
void ParticleController::PlayParticleJump() {
    Show(jump.get());
}
void ParticleController::PauseParticleJump() {
    Hide(jump.get());
}
void ParticleController::PlayImpactBlood() {
    Show(blood_impact.get());
}
void ParticleController::PauseStone() {
    Hide(lightingStone.get());
    Hide(glowStone.get());
}
void ParticleController::PlayImpactLeverDie() {
    Show(blood_LeverDie.get());
}

void ParticleController::PlayImpactTop() {
    if (!blood_top) return;
    Unrotate(*blood_top);
    Show(blood_top.get());
}

void ParticleController::PlayImpactWood(Vec2 p) {
    if (!blood_top) return;
    blood_top->transform().SetPosition({p.x, p.y, 0});
    Unrotate(*blood_top);
    Show(blood_top.get());
}

void ParticleController::PlayImpactLever(Vec2 p) {
    if (!blood_impactLever) return;
    blood_impactLever->transform().SetPosition({p.x, p.y, 0});
    Show(blood_impactLever.get());
}

void ParticleController::PlayDieTrap() {
    Show(blood_trap.get());
}
void ParticleController::PlayDieTrapHead() {
    Show(blood_head.get());
}

void ParticleController::PlayDieCar() {
    Show(blood_car.get());
    StartRoutine(Helper::StartAction([this] { PlayerDieRightCar(); }, 0.45f));
}

void ParticleController::PlayerDieRightCar() {
    if (!blood_left) return;
    Transform& self = transform();
    Transform* anchor = carSplashPoint ? carSplashPoint.get() : &self;
    Transform& splash = blood_left->transform();
    // Taking the anchor as parent and clearing the local values puts the splash exactly on it. The
    // second SetParent keeps that world place, so the splash no longer follows the anchor if it
    // moves on.
    splash.SetParent(anchor, false);
    splash.SetLocalPosition({0, 0, 0});
    splash.SetLocalScale({1, 1, 1});
    splash.SetLocalRotation(Quaternion::identity());
    splash.SetParent(&self, true);
    Show(blood_left.get());
}

// The loop runs on the component that starts it, but the camera shakes run on this one.
Routine ParticleController::PlayLighting() {
    return Lightning(this);
}

void ParticleController::PauseParticle() {
    Hide(blood_trap.get());
    Hide(blood_head.get());
    Hide(lighting.get());
    Hide(blood_car.get());
    check = true;
    if (Player* hero = player.get()) {
        // The car that struck him drives on.
        if (HowToDie* props = hero->howToDie.get())
            if (GameObject* car = props->objCar.get(); car && car->activeInHierarchy())
                if (auto* skeleton = car->GetComponent<SkeletonAnimation>())
                    skeleton->SetAnimation(0, "run", true);
        hero->gameObject().SetActive(false);
    }
}

void ParticleController::AttachStoneLight(Transform& stone) {
    // There is one of each light, so hanging them on another stone takes them off the one before.
    for (GameObject* light : {lightingStone.get(), glowStone.get()}) {
        if (!light) continue;
        light->transform().SetParent(&stone, false);
        light->transform().SetLocalPosition({0, 0, 0});
        light->SetActive(true);
    }
}

}  // namespace leverleap
