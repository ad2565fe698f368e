/*
 * Rescales the object once, on its first frame, and only then starts the optional pulse.
 */
#include "game/world/ObjectAutoScaler.h"

#include "engine/core/GameObject.h"

namespace leverleap {

using namespace engine;

// At aspect 2 and size 3.4 this gives 1.8 / 1.6 = 1.125; doubling the size doubles it.
float ObjectAutoScaler::Factor(float a, float orthographicSize) {
    return (1.6f + (a - 1.6f) * 0.5f) / 1.6f * (orthographicSize / 3.4f);
}

void ObjectAutoScaler::Start() {
    Camera* measured = cam ? cam.get() : Camera::main();
    Camera* main = Camera::main();
    if (!measured || !main) return;
    currentAspect = measured->aspect();
    transform().SetLocalScale(transform().localScale() *
                              Factor(currentAspect, main->orthographicSize));
    if (pulse) StartRoutine(pulse());
}

}  // namespace leverleap
