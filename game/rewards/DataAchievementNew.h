#pragma once
// The quest content: "JSON/Achievement". Position i of the list is quest i everywhere.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rewards/Achievement.h"

namespace leverleap {

struct DataAchievementNew {
    /// The quests in order, at most kMaxQuests; filled by FromJson.
    std::vector<Achievement> lstAchievement;
    /// True when the resource was read whole. An unread one leaves the stored quest
    /// progress as it is.
    bool loaded = false;

    /// The most quests, and steps of one quest, that are read.
    static constexpr size_t kMaxQuests = 20;
    /// The most steps of one quest that FromJson reads, a count; fixed in code.
    static constexpr size_t kMaxSteps = 15;

    /// The record of a JSON object. A malformed document gives an empty record and one
    /// error line naming resource.
    static DataAchievementNew FromJson(const nlohmann::json& json, std::string_view resource);
    /// Loads and reads the resource; empty, with one error line, when missing or malformed.
    static DataAchievementNew Load(std::string_view resource = "JSON/Achievement");
};

}  // namespace leverleap
