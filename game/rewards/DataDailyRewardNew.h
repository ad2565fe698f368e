#pragma once
// The daily-reward calendar content: "JSON/DailyReward", one entry per day in order.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rewards/EachDayReward.h"

namespace leverleap {

struct DataDailyRewardNew {
    /// Index of the first-run day; read by FromJson, which sets it to 0 when out of range.
    int32_t dailyRewardCurrentDay = 0;  // claimable on the first run; the days before start claimed
    /// The calendar's days in order, at most kMaxDays; filled by FromJson.
    std::vector<EachDayReward> lstEachDayReward;
    /// True when the resource was read whole. An unread one leaves the stored calendar as
    /// it is.
    bool loaded = false;

    /// The most days that are read.
    static constexpr size_t kMaxDays = 60;

    /// The record of a JSON object. A malformed document gives an empty record and one
    /// error line naming resource.
    static DataDailyRewardNew FromJson(const nlohmann::json& json, std::string_view resource);
    /// Loads and reads the resource; empty, with one error line, when missing or malformed.
    static DataDailyRewardNew Load(std::string_view resource = "JSON/DailyReward");
};

}  // namespace leverleap
