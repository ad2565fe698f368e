#pragma once
// The events components post to each other on the bus, with their fixed numbers.

#include <cstdint>

namespace leverleap {

enum class EventID : int32_t {
    None = 0,
    OnWatchCloseVideo = 1,
    OnRewardButton = 2,
    OnShowTextLanguage = 3,
    OnPlayerDie = 6,
    OnPlayerJumpOutLever0 = 7,
    OnPlayerLandOnLever1 = 8,
    SetSkinPlayerHero = 10,
    Revive = 11,
    NewPlayerRandom = 13,  // payload: the hero id
    NotiHeroes = 15,       // payload: the hero id
    NotAvailableVideo = 16,
    UpdateDailyReward = 20,
};

}  // namespace leverleap
