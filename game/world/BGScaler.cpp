/*
 * Fits a sprite to the camera's view height once, at Start, keeping its proportions.
 */
#include "game/world/BGScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace leverleap {

using namespace engine;

void BGScaler::Start() {
    auto* sprite = GetComponent<SpriteRenderer>();
    Camera* camera = Camera::main();
    if (!sprite || !camera) return;
    const float height = sprite->bounds().size.y;
    if (height <= 0) return;
    // Camera size 3 and sprite height 4 give 6 / 4 = 1.5.
    const float s = 2 * camera->orthographicSize / height;
    const Vec3 scale = transform().localScale();
    transform().SetLocalScale({s, s, scale.z});
}

}  // namespace leverleap
