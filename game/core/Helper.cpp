/*
 * Implements the delayed actions, the turn toward a direction and the shuffle. The callables are
 * taken by value, so the waiting coroutine owns its copies.
 */
#include "game/core/Helper.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace leverleap {

engine::Routine Helper::StartAction(std::function<void()> action, float timeDelay) {
    co_await engine::WaitForSeconds(timeDelay);
    action();
}

engine::Routine Helper::StartAction(std::function<void()> action, std::function<bool()> condition) {
    co_await engine::WaitUntil(std::move(condition));
    action();
}

void Helper::LookAtToDirection(engine::Vec2 diretion, engine::Transform& objLookAt,
                               float speedLockAt) {
    using engine::Mathf::Rad2Deg;
    // Straight down, (0, -1), gives -90 + 90 = 0, so an unrotated object's underside faces the
    // direction.
    float angle = std::atan2(diretion.y, diretion.x) * Rad2Deg + 90.0f;
    engine::Quaternion target = engine::Quaternion::AngleAxisZ(angle);
    // At the default speed of 500, a frame of 2 ms or longer already completes the turn.
    float t = engine::Mathf::Clamp01(engine::Time::deltaTime * speedLockAt);
    objLookAt.SetRotation(engine::Quaternion::Slerp(objLookAt.rotation(), target, t));
}

void Helper::IListExtensions::Shuffle(std::vector<int>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
        // r may equal i, which leaves that element in place.
        int r = engine::Random::Range(i, n);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
    }
}

}  // namespace leverleap
