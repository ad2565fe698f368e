/*
 * Turns a held pointer into a growing polyline: the press starts it, and later frames append world
 * points to both the stored list and the line renderer.
 */
#include "game/tutorial/DrawHint.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace leverleap {

using namespace engine;

namespace {

std::optional<Vec2> PointerInWorld() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec2 screen = Input::mousePosition();
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

Vec3 At(Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void DrawHint::Update() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    if (Input::GetMouseButtonDown(0)) {
        auto p = PointerInWorld();
        if (!p) return;
        lstPos.push_back(*p);
        // Stored twice so that the first press already fills the line's two positions, as a
        // segment of zero length.
        lstPos.push_back(*p);
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, At(lstPos[0]));
        line->SetPosition(1, At(lstPos[1]));
    } else if (Input::GetMouseButton(0) && !lstPos.empty()) {
        auto p = PointerInWorld();
        if (!p) return;
        // Measured from the last stored point, not the last frame, so slow movement adds up: at
        // 0.06 a frame, the fourth frame (0.24) stores a point.
        if ((*p - lstPos.back()).magnitude() <= 0.2f) return;
        lstPos.push_back(*p);
        const int count = line->positionCount() + 1;
        line->SetPositionCount(count);
        line->SetPosition(count - 1, At(*p));
    }
}

}  // namespace leverleap
