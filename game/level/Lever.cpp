/*
 * Tips a seesaw with a half-second rotation tween and switches its weight end between solid and
 * trigger; only the right tip does both, releasing the weight end in the call that starts the
 * turn.
 */
#include "game/level/Lever.h"

#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"

namespace leverleap {

void Lever::LeverRotateRight() {
    engine::tween::Rotate(transform(), {0, 0, -80}, 0.5f);
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowLeverRotation();
    SetBoxFalse();
}

void Lever::LeverRotateLeft() {
    engine::tween::Rotate(transform(), {0, 0, 80}, 0.5f);
}

void Lever::SetBoxTrue() {
    if (boxRight) boxRight->SetTrigger(false);
}

void Lever::SetBoxFalse() {
    if (boxRight) boxRight->SetTrigger(true);
}

}  // namespace leverleap
