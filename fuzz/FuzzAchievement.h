#pragma once
// The quest ladder ("JSON/Achievement") is read at every start: any bytes give a quest list
// or an empty one with one error line, and the store builds and reads back its quest arrays
// from whatever was accepted.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/ProgressHarness.h"
#include "game/rewards/DataAchievementNew.h"

namespace leverleap::fuzz {

inline int FuzzAchievement(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::ContentRoot();
    if (auto json = engine::ParseJson(text)) DataAchievementNew::FromJson(*json, "fuzz");
    fuzz::WriteResource("JSON/Achievement", text);
    fuzz::WriteResource("JSON/DailyReward", R"({"lstEachDayReward": [{"dailyRewardType": 0,
        "dailyRewardDiamond": 20}, {"dailyRewardType": 1, "dailyRewardHero": 7}]})");
    fuzz::WakeTwice();
    return 0;
}

}  // namespace leverleap::fuzz
