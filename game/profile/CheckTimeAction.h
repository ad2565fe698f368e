#pragma once
// Elapsed time between two stored wall-clock moments, in whole seconds: what the day and
// offline rules compare with their thresholds.

#include <cstdint>

#include "engine/core/DateTime.h"

namespace leverleap {

struct CheckTimeAction {
    /// Whole seconds from oldTime to newTime, the fraction dropped toward zero (-1.5 s is
    /// -1). Wall-clock values are subtracted as they are: midnight to midnight is 86400.
    static int64_t CaculateTime(const engine::DateTime& oldTime, const engine::DateTime& newTime);
};

}  // namespace leverleap
