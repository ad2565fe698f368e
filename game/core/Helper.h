#pragma once
// Small utilities the game's components share.

#include <functional>

#include "engine/core/Routine.h"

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
};

}  // namespace leverleap
