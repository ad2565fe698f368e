#pragma once
// One rung of a quest's ladder.

#include <cstdint>

namespace leverleap {

struct AchievementStep {
    int32_t dailyQuestMaxValue = 0;  // the counter value that completes the step
    int32_t dailyQuestReward = 0;    // gems paid for it
};

}  // namespace leverleap
