/*
 * Moves a block by a fraction of the vector between its two ends each frame and flips the sign of
 * dir when an end is reached. Start fixes both ends as world points, so the block must already
 * stand at its starting place by then.
 */
#include "game/hazards/BlockController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace leverleap {

using namespace engine;

Vec3 BlockController::UnitOf(Direction d) {
    switch (d) {
        case Direction::up:
            return {0, 1, 0};
        case Direction::down:
            return {0, -1, 0};
        case Direction::left:
            return {-1, 0, 0};
        case Direction::right:
            return {1, 0, 0};
        case Direction::stay:
            break;
    }
    return {0, 0, 0};
}

void BlockController::Start() {
    posFrom = transform().position();
    moveVector = UnitOf(direction) * moveDistance;
    posTo = posFrom + moveVector;
}

// Only the axis of travel is compared, and the ends count as reached. For stay the answer is false
// and the step is zero, so the block rests.
bool BlockController::PastAnEnd(Vec3 at) const {
    switch (direction) {
        case Direction::up:
            return at.y >= posTo.y || at.y <= posFrom.y;
        case Direction::down:
            return at.y <= posTo.y || at.y >= posFrom.y;
        case Direction::left:
            return at.x <= posTo.x || at.x >= posFrom.x;
        case Direction::right:
            return at.x >= posTo.x || at.x <= posFrom.x;
        case Direction::stay:
            break;
    }
    return false;
}

void BlockController::Update() {
    // The step follows the object's own axes; blocks are placed unrotated, so that it agrees
    // with the end test on world positions.
    const Vec3 step = moveVector * (Time::deltaTime * speed * static_cast<float>(dir));
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition(local + transform().localRotation() * step);
    if (PastAnEnd(transform().position())) dir = -dir;
}

}  // namespace leverleap
