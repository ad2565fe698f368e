#pragma once
// One daily quest as the content describes it: what it counts, its title, its first-run
// progress and its ladder of steps.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rewards/AchievementStep.h"

namespace leverleap {

struct Achievement {
    /// What the quest counts, a type 0-9; read by DataAchievementNew::FromJson.
    int32_t type = 0;  // 0 login days, 1 levels completed, 2 deaths, 3 heroes collected; 0-9
    /// The title format, in English; read by DataAchievementNew::FromJson.
    std::string dailyQuestTitle;  // "Pass {0:level;levels}": a singular and a plural word
    /// The quest's starting counter, a count; read by DataAchievementNew::FromJson.
    int32_t dailyQuestValue = 0;  // the counter on the first run
    /// Steps claimed at the start, a count; read by DataAchievementNew::FromJson.
    int32_t dailyQuestCurrent = 0;  // steps already claimed on the first run
    /// The quest starts locked; read by DataAchievementNew::FromJson.
    bool isLocked = false;  // unlocks once 100 levels have been completed
    /// The ladder of steps, in climbing order; filled by DataAchievementNew::FromJson.
    std::vector<AchievementStep> lstAchievementStep;
};

}  // namespace leverleap
