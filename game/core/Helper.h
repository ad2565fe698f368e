#pragma once
// Small utilities the game's components share.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace leverleap {

struct Helper {
    /// Waits timeDelay seconds of scaled game time, then calls action once. Start it on the
    /// component it belongs to: disabling or destroying that component, or stopping its
    /// routines, drops the action unrun.
    static engine::Routine StartAction(std::function<void()> action, float timeDelay);
    /// Calls action once, in the first frame in which condition returns true (tested once a
    /// frame, starting now).
    static engine::Routine StartAction(std::function<void()> action,
                                       std::function<bool()> condition);

    /// Turns objLookAt a step toward facing along diretion (its up axis 90 degrees past the
    /// direction): a spherical blend by this frame's time x speedLockAt, at most all the way.
    static void LookAtToDirection(engine::Vec2 diretion, engine::Transform& objLookAt,
                                  float speedLockAt = 500);

    struct IListExtensions {
        /// Shuffles in place with the game's random generator, front to back: for each i
        /// but the last, swaps it with a random position from i on.
        static void Shuffle(std::vector<int>& list);
    };
};

}  // namespace leverleap
