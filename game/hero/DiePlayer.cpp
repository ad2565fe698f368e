/*
 * Hands the hero's figure from his animator and own body to the ragdoll and, after a knock-down,
 * back again. ApplyRagDoll does the hand-over for both kinds of blow; Restore, started only by
 * RagDollAfterDie, waits, blends the ragdoll out and undoes it. The ragdoll's applied flag guards
 * the whole span, so a further blow before he is up throws nothing. The finishers run apart from
 * this: a draw picks one, and StageDie schedules its sound and its strike as delayed routines.
 */
#include "game/hero/DiePlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioDieManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/core/Required.h"
#include "game/effects/ParticleController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HowToDie.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"

namespace leverleap {

using namespace engine;

void DiePlayer::Awake() {
    if (!ragdoll) ragdoll = GetComponent<SkeletonRagdoll2D>();
    if (!animPlayer) animPlayer = GetComponent<Animator>();
}

void DiePlayer::Start() {
    player = GetComponent<Player>();
}

void DiePlayer::RagDoll() {
    // Posted even if the ragdoll is already applied; only the throw below is guarded against a
    // repeat.
    EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie);
    ApplyRagDoll();
}

void DiePlayer::RagDollAfterDie() {
    // Tested here as well as in ApplyRagDoll, because a second blow would otherwise start a second
    // Restore alongside the first.
    if (ragdoll && ragdoll->applied) return;
    ApplyRagDoll();
    StartRoutine(Restore());
}

void DiePlayer::ApplyRagDoll() {
    if (!ragdoll || ragdoll->applied) return;
    if (player && player->particle) player->particle->PauseParticleTrail();
    if (player) player->BecameRagdoll();
    if (AnimationController* anim = AnimationController::instance.get()) anim->HeroBecameRagdoll();
    if (animPlayer) animPlayer->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody2D>()) {
        // Out of the world until he gets up (no contacts, not thrown); kept, so that
        // neither the blow nor the get-up makes or removes a component. Nothing may launch
        // him meanwhile (Player checks the ragdoll's flag).
        body->SetSimulated(false);
    }
    if (player && player->boxPlayer) player->boxPlayer->SetEnabled(false);
    ragdoll->Apply();
    ragdoll->applied = true;
    if (Rigidbody2D* root = ragdoll->RootRigidbody()) root->SetVelocity({-10, 5});
}

Routine DiePlayer::Restore() {
    Log::Debug("rag doll");
    co_await WaitForSeconds(2);
    if (posMap) posMap->gameObject().SetActive(false);
    if (!ragdoll) co_return;
    if (Rigidbody2D* root = ragdoll->RootRigidbody()) {
        // The ray runs from the ragdoll's root to where the skeleton is estimated to stand, and
        // ground in between becomes the target. With the root at (0, 1), the estimate at (0, -1)
        // and ground at y 0, he is placed at (0, 0) instead of below the surface. At zero distance
        // there is no direction to cast in, so the estimate stands.
        Vec3 target = ragdoll->EstimatedSkeletonPosition();
        const Vec2 from = root->position();
        const Vec2 toward = target.xy() - from;
        if (toward.magnitude() > 0)
            if (RaycastHit2D hit =
                    Physics2D::Raycast(from, toward.normalized(), toward.magnitude(), groundMask))
                target = {hit.point.x, hit.point.y, target.z};
        // Kinematic before the blend, so that gravity and contacts no longer move the root while
        // the figure is led to its target.
        root->SetBodyType(RigidbodyType2D::Kinematic);
        ragdoll->SetSkeletonPosition(target);
        co_await ragdoll->SmoothMix(0, restoreDuration);
    }
    // Tested again because the ragdoll may have gone while the routine was suspended in the blend.
    if (!ragdoll) co_return;
    ragdoll->Remove();
    AddRigidbody();
    if (player && player->boxPlayer) player->boxPlayer->SetEnabled(true);
    if (animPlayer) animPlayer->SetEnabled(true);
    AnimationController* anim = Required<AnimationController>(*this);
    if (anim) anim->SetDieRagDoll();
    // Cleared only after the body, box and animator are back, so that a new blow finds a complete
    // hero to hand over.
    ragdoll->applied = false;
    if (anim) anim->CheckWaitingTime(0);
    if (Game* game = Required<Game>(*this)) game->StopIdleDance();
}

void DiePlayer::AddRigidbody() {
    // His body as it was made: taken back in where the ragdoll left him, at rest, and
    // dynamic again whatever the blow made of it.
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (!body) body = &gameObject().AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetFreezeRotation(true);
    body->SetGravityScale(Player::kGravityScale);
    body->SetSimulated(true);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // The body may have just been created, so the hero's reference is set anew.
    if (player) player->rb = *body;
}

// Each bound is the last draw of its finisher, so the tests must stay in rising order: 14 fails r
// <= 2, passes r <= 14 and gives Lightning. Of the 26 draws the shares are 3, 12, 3, 3 and 5.
DiePlayer::Finisher DiePlayer::FinisherFor(int r) {
    if (r <= 2) return Finisher::Stone;
    if (r <= 14) return Finisher::Lightning;
    if (r <= 17) return Finisher::GroundTrap;
    if (r <= 20) return Finisher::HeadTrap;
    return Finisher::Car;
}

void DiePlayer::RandomDie() {
    StageDie(Random::Range(0, 26));
}

void DiePlayer::StageDie(int r) {
    // Each finisher looks the hero up again when it strikes: he may have slid meanwhile.
    Ref<DiePlayer> self = this;
    auto heroPosition = [self]() -> Vec3 { return self ? self->transform().position() : Vec3{}; };
    auto props = [self]() -> HowToDie* {
        return self && self->player ? self->player->howToDie.get() : nullptr;
    };
    auto anim = [this] { return Required<AnimationController>(*this); };
    // Each finisher has its own sound; the lightning's thunder and the car's horn come a
    // moment after the draw, the others at once.
    auto dieSound = [](int id) {
        // The sound ids do not follow the order of Finisher: Stone plays 2, GroundTrap 0.
        if (AudioDieManager* sounds = AudioDieManager::instance.get()) sounds->ShowEffectDie(id);
    };
    switch (FinisherFor(r)) {
        case Finisher::Stone:
            dieSound(2);
            StartRoutine(Helper::StartAction(
                [=] {
                    if (HowToDie* p = props()) p->MoveStone(heroPosition());
                },
                1.0f));
            break;
        case Finisher::Lightning:
            // Two independent timers: the thunder at 0.2 s leads the bolts at 0.7 s by half a
            // second.
            StartRoutine(Helper::StartAction([=] { dieSound(3); }, 0.2f));
            StartRoutine(Helper::StartAction(
                [=] {
                    if (AnimationController* a = anim()) a->SetDieLighting();
                },
                0.7f));
            break;
        case Finisher::GroundTrap:
            dieSound(0);
            StartRoutine(Helper::StartAction(
                [=] {
                    if (AnimationController* a = anim()) a->SetDieTrap();
                },
                1.0f));
            break;
        case Finisher::HeadTrap:
            dieSound(1);
            StartRoutine(Helper::StartAction(
                [=] {
                    if (AnimationController* a = anim()) a->SetDieTrapHead();
                },
                1.0f));
            break;
        case Finisher::Car:
            StartRoutine(Helper::StartAction([=] { dieSound(4); }, 0.6f));
            StartRoutine(Helper::StartAction(
                [=] {
                    if (HowToDie* p = props()) p->MoveCar(heroPosition());
                },
                1.0f));
            break;
    }
}

}  // namespace leverleap
