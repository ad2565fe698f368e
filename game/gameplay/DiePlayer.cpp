/*
 * Swaps the hero's single body and collider for a ragdoll and, after a knock-down, swaps them
 * back. Both entry points go through ApplyRagDoll, and the ragdoll's applied flag keeps a second
 * blow from throwing him again. Only RagDollAfterDie starts Restore, so after RagDoll the flag
 * stays set.
 */
#include "game/gameplay/DiePlayer.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/EventDispatcher.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/Player.h"

namespace leverleap {

using namespace engine;

void DiePlayer::Awake() {
    if (!player) player = GetComponent<Player>();
    if (!ragdoll) ragdoll = GetComponent<SkeletonRagdoll2D>();
}

void DiePlayer::RagDoll() {
    EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie);
    ApplyRagDoll();
}

void DiePlayer::RagDollAfterDie() {
    // Tested here as well as in ApplyRagDoll, which would return without stopping a second Restore
    // from being started.
    if (ragdoll && ragdoll->applied) return;
    ApplyRagDoll();
    StartRoutine(Restore());
}

void DiePlayer::ApplyRagDoll() {
    if (!ragdoll || ragdoll->applied) return;
    if (player) player->stopCamera = true;
    if (animPlayer) animPlayer->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody2D>()) {
        // Destroyed at the end of the frame; until then nothing may launch it (Player
        // checks the ragdoll's flag).
        Destroy(*body);
    }
    if (player && player->boxPlayer) player->boxPlayer->SetEnabled(false);
    ragdoll->Apply();
    ragdoll->applied = true;
    if (Rigidbody2D* root = ragdoll->RootRigidbody()) root->SetVelocity({-10, 5});
}

Routine DiePlayer::Restore() {
    Log::Info("rag doll");
    co_await WaitForSeconds(2);
    if (posMap) posMap->SetActive(false);
    if (!ragdoll) co_return;
    Rigidbody2D* root = ragdoll->RootRigidbody();
    if (root) {
        Vec3 target = ragdoll->EstimatedSkeletonPosition();
        const Vec2 from = root->position();
        const Vec2 toward = target.xy() - from;
        // He must not be stood beyond a surface: with the root at (3, 2), the estimate at (3, 0)
        // and a hit at y 0.5, the target becomes (3, 0.5). A zero distance has no direction to
        // cast along.
        if (toward.magnitude() > 0)
            if (RaycastHit2D hit =
                    Physics2D::Raycast(from, toward.normalized(), toward.magnitude(), groundMask))
                target = {hit.point.x, hit.point.y, target.z};
        // Kinematic, so that gravity does not pull the root away during the blend.
        root->SetBodyType(RigidbodyType2D::Kinematic);
        ragdoll->SetSkeletonPosition(target);
        co_await ragdoll->SmoothMix(0, restoreDuration);
    }
    // The ragdoll may have been destroyed during the blend, so it is tested again.
    if (!ragdoll) co_return;
    ragdoll->Remove();
    // AddRigidbody: the standing hero gets a body of his own again.
    auto& body = gameObject().AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetGravityScale(Player::kGravityScale);
    if (player) {
        // The old body was destroyed with the blow; the player has to be given the new one.
        player->rb = body;
        if (player->boxPlayer) player->boxPlayer->SetEnabled(true);
    }
    if (animPlayer) animPlayer->SetEnabled(true);
    ragdoll->applied = false;
    if (Game* game = Game::instance.get()) game->timeNow = -1000;
}

}  // namespace leverleap
