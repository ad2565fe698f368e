#pragma once
// One rung of a quest's ladder.

#include <cstdint>

namespace leverleap {

struct AchievementStep {
    /// The step's target, a counter value; read by DataAchievementNew::FromJson.
    int32_t dailyQuestMaxValue = 0;  // the counter value that completes the step
    /// The step's reward, in gems; read by DataAchievementNew::FromJson.
    int32_t dailyQuestReward = 0;  // gems paid for it
};

}  // namespace leverleap
