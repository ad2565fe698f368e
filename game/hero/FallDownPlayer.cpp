/*
 * Passes a contact with a lever's tagged part on to the Lever component of that part's parent,
 * which then rotates right.
 */
#include "game/hero/FallDownPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/core/Tags.h"
#include "game/level/Lever.h"

namespace leverleap {

void FallDownPlayer::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject& part = collision.gameObject();
    if (!part.CompareTag(tags::LeverDie) && !part.CompareTag(tags::LeverCenter)) return;
    // Without a parent or a Lever, the contact is ignored.
    if (engine::Transform* parent = part.transform().parent())
        if (Lever* lever = parent->gameObject().GetComponent<Lever>()) lever->LeverRotateRight();
}

}  // namespace leverleap
