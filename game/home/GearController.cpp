/*
 * Rolls the gear by changing its z angle alone: a strip velocity of 500 gives -10 degrees.
 */
#include "game/home/GearController.h"

#include "engine/core/Transform.h"

namespace leverleap {

void GearController::Update() {
    engine::ScrollRect* strip = shopScrollRect.get();
    if (!strip) return;
    engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z - strip->velocity.x / 50});
}

}  // namespace leverleap
