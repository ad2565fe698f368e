#pragma once
// Limits and amounts of the heroes screen's videos and random box.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace leverleap {

struct DataViewReward {
    /// Daily limit of gem videos, a count; read by FromJson and MainController::LoadDataViewReward.
    int32_t maxViewRewardButtonOnDay =
        0;  // gem videos offered while "COUNT_VIEWBUTTON_REWARD" is below it
    /// Heroes from hero cards, a count; read by FromJson and MainController::LoadDataViewReward.
    int32_t maxcharacterBuyOnDay = 0;  // compared with "COUNT_CHARACTERBUY"
    /// Paid per gem video, in gems; read by FromJson and MainController::LoadDataViewReward.
    int32_t gemReward = 0;  // gems per gem video
    /// The random box's price, in gems; read by FromJson and MainController::LoadDataViewReward.
    int32_t gemRandom = 0;  // price of the random box

    /// The record of {"maxViewRewardButtonOnDay": ..., ...}; missing fields keep 0. A field
    /// of the wrong type or a negative amount gives all zeros and one error line naming
    /// resource.
    static DataViewReward FromJson(const nlohmann::json& json, std::string_view resource);
    /// Loads and reads the resource; all zeros, with one error line, when missing or
    /// malformed.
    static DataViewReward Load(std::string_view resource = "DataViewReward");
};

}  // namespace leverleap
