/*
 * Measures elapsed time by handing both moments, oldest first, to the engine's subtraction.
 */
#include "game/profile/CheckTimeAction.h"

namespace leverleap {

int64_t CheckTimeAction::CaculateTime(const engine::DateTime& oldTime,
                                      const engine::DateTime& newTime) {
    return engine::SecondsBetween(oldTime, newTime);
}

}  // namespace leverleap
