#pragma once
// One day of the daily-reward calendar.

#include <cstdint>

namespace leverleap {

/// The member names are the texts a claim reports.
enum class TypeDailyReward : int32_t { diamond = 0, hero = 1 };

struct EachDayReward {
    int32_t day = 0;  // as written in the file; the game numbers days by position
    TypeDailyReward dailyRewardType = TypeDailyReward::diamond;
    int32_t dailyRewardDiamond = 0;  // gems of a gem day, before the multiplier
    int32_t dailyRewardHero = 0;     // hero id of a hero day
};

}  // namespace leverleap
