#pragma once
// One day of the daily-reward calendar.

#include <cstdint>

namespace leverleap {

/// The member names are the texts a claim reports.
enum class TypeDailyReward : int32_t { diamond = 0, hero = 1 };

struct EachDayReward {
    /// The day's number as written in the file; read by DataDailyRewardNew::FromJson.
    int32_t day = 0;  // as written in the file; the game numbers days by position
    /// What the day gives, gems or a hero; read by DataDailyRewardNew::FromJson.
    TypeDailyReward dailyRewardType = TypeDailyReward::diamond;
    /// The gems of a gem day, in gems; read by DataDailyRewardNew::FromJson.
    int32_t dailyRewardDiamond = 0;  // gems of a gem day, before the multiplier
    /// The hero id of a hero day; read by DataDailyRewardNew::FromJson.
    int32_t dailyRewardHero = 0;  // hero id of a hero day
};

}  // namespace leverleap
