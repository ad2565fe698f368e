#include "game/world/CameraZoom.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/Tags.h"

namespace leverleap {

using namespace engine;

namespace {

struct ShakeShape {
    float xFrom, xTo, yFrom, yTo;
    /// What one frame adds to the elapsed value, whatever the frame time.
    float perFrame;
};

// The walk accumulates (each frame moves on from where the last left the camera) and ends
// exactly at the start. The camera is held by a Ref: a scene unloading mid-shake ends it.
Routine ShakeWalk(Ref<Transform> view, float duration, float magnitude, ShakeShape shape) {
    if (!view) co_return;
    const Vec3 origin = view->localPosition();
    // Float steps of 0.02 summed fifteen times fall a hair short of 0.3: the slack keeps a
    // shake at duration / perFrame frames.
    const float slack = shape.perFrame * 1e-3f;
    float elapsed = 0;
    while (elapsed + slack < duration) {
        const Vec3 at = view->localPosition();
        const float x = at.x + Random::Range(shape.xFrom, shape.xTo) * magnitude;
        const float y = at.y + Random::Range(shape.yFrom, shape.yTo) * magnitude;
        view->SetLocalPosition({x, y, origin.z});
        co_await NextFrame{};
        if (!view) co_return;
        elapsed += shape.perFrame;
    }
    view->SetLocalPosition(origin);
}

}  // namespace

void CameraZoom::Start() {
    defaultCenter = transform().position();
}

void CameraZoom::CamZoom() {
    GameObject* hero = GameObject::FindWithTag(tags::Player);
    if (!hero) return;
    const Vec3 at = hero->transform().position();
    OrthoZoom({at.x, at.y + zoomAboveHero}, 4);
}

void CameraZoom::OrthoZoom(Vec2 centre, float regionHeight) {
    zoomed = true;
    m_zoomCentre = centre;
    StartRoutine(countDown(regionHeight * 0.5f));
    tween::Move(transform(), {centre.x, centre.y, defaultCenter.z}, 0.3f)
        .SetEase(tween::Ease::Linear);
}

Routine CameraZoom::countDown(float target) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) co_return;
    while (camera->orthographicSize > target) {
        camera->orthographicSize -= 0.08f;
        co_await WaitForSeconds(0.01f);
    }
    const float width = 2 * camera->orthographicSize * camera->aspect();
    Log::Debug("width" + std::to_string(width));
    if (BoxCollider2D* box = boxRight.get())
        box->transform().SetPosition({m_zoomCentre.x + width / 2 + 0.63f, m_zoomCentre.y, 0});
}

Routine CameraZoom::Shake(float duration, float magnitude) {
    return ShakeWalk(transform(), duration, magnitude, {-0.2f, 0.2f, -0.15f, 0.1f, 0.02f});
}

Routine CameraZoom::ShakeGameOver(float duration, float magnitude) {
    return ShakeWalk(transform(), duration, magnitude, {-0.25f, 0.25f, -0.1f, 0.1f, 0.03f});
}

}  // namespace leverleap
