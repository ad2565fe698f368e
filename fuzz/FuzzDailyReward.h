#pragma once
// The daily-reward calendar ("JSON/DailyReward") is read at every start: any bytes give a
// calendar or an empty one with one error line, and the store builds its calendar arrays
// from whatever was accepted and advances through it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/ProgressHarness.h"
#include "game/rewards/DataDailyRewardNew.h"

namespace leverleap::fuzz {

inline int FuzzDailyReward(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::ContentRoot();
    if (auto json = engine::ParseJson(text)) DataDailyRewardNew::FromJson(*json, "fuzz");
    fuzz::WriteResource("JSON/DailyReward", text);
    fuzz::WriteResource("JSON/Achievement", R"({"lstAchievement": [{"type": 0,
        "lstAchievementStep": [{"dailyQuestMaxValue": 1, "dailyQuestReward": 10}]}]})");
    fuzz::WakeTwice();
    return 0;
}

}  // namespace leverleap::fuzz
