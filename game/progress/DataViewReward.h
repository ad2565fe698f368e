#pragma once
// Limits and amounts of the heroes screen's videos and random box.

#include <cstdint>

namespace leverleap {

struct DataViewReward {
    int32_t maxViewRewardButtonOnDay =
        0;  // gem videos offered while "COUNT_VIEWBUTTON_REWARD" is below it
    int32_t maxcharacterBuyOnDay = 0;  // compared with "COUNT_CHARACTERBUY"
    int32_t gemReward = 0;             // gems per gem video
    int32_t gemRandom = 0;             // price of the random box
};

}  // namespace leverleap
