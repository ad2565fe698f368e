#pragma once
// Every key the player's profile stores, spelled once. The profile files on players' phones
// hold these spellings, so a key is never renamed. GameDataController reads and writes most of
// them; the few kept beside it say who keeps them.

#include <string>

namespace leverleap::keys {

// Progress and balance (GameDataController).
/// The gem balance.
inline constexpr const char* DIAMOND = "DIAMOND";
/// Levels won plus one: the level number the home screen shows.
inline constexpr const char* Level = "Level";
/// The layout played next (1-based).
inline constexpr const char* Wave = "Wave";
/// The background counter; the home screen starts it again past its bound.
inline constexpr const char* bgId = "bgId";
/// Set (0) once the first run's set-up is done; missing on a fresh profile.
inline constexpr const char* IsGameStartForTheFirstTime = "IsGameStartForTheFirstTime";
/// 1 once the first level's arrow has stopped for a new player.
inline constexpr const char* NEW_PLAYER = "NEW_PLAYER";
/// 1 once the first level's tutorial hint is done; unwritten, read as 1 past the first layout.
inline constexpr const char* hint_tutorial = "hint_tutorial";
/// Hints used.
inline constexpr const char* COUNT_HINT = "COUNT_HINT";
/// Deaths on a lever's weight end.
inline constexpr const char* COUNT_DIELEVER = "COUNT_DIELEVER";
/// All deaths.
inline constexpr const char* DIE_COUNT_USER = "DIE_COUNT_USER";
/// The sound switch: 0 on, 1 off.
inline constexpr const char* Audio = "Audio";
/// The language chosen, by its English name.
inline constexpr const char* LANGUAGE_KEY = "LANGUAGE_KEY";

// Heroes (GameDataController). The per-hero keys are the prefix and the hero's id (PerHero).
/// 1 when the hero is owned.
inline constexpr const char* IS_MINE = "IS_MINE";
/// 1 once the hero's "new" mark has been seen.
inline constexpr const char* new_player = "new_player";
/// Videos watched towards the hero.
inline constexpr const char* COUNT_VIEWADSCHARACTER = "COUNT_VIEWADSCHARACTER";
/// The hero selected.
inline constexpr const char* CHARACTER_CHOICED = "CHARACTER_CHOICED";
/// Heroes bought today.
inline constexpr const char* COUNT_CHARACTERBUY = "COUNT_CHARACTERBUY";
/// Gem videos watched from the heroes screen on the day of COUNT_VIEWBUTTON_REWARD_DAY.
inline constexpr const char* COUNT_VIEWBUTTON_REWARD = "COUNT_VIEWBUTTON_REWARD";
/// The day (ISO date) COUNT_VIEWBUTTON_REWARD counts.
inline constexpr const char* COUNT_VIEWBUTTON_REWARD_DAY = "COUNT_VIEWBUTTON_REWARD_DAY";

/// The key of a per-hero value: prefix followed by the hero's id ("IS_MINE20").
inline std::string PerHero(const char* prefix, int heroId) {
    return prefix + std::to_string(heroId);
}

// Revive (GameDataController).
/// True while the level was entered by a revive.
inline constexpr const char* IsRevived = "Is Revived";
/// Where the revived hero stands, in world units.
inline constexpr const char* PlayerRevivePos = "Player Revive Pos";
/// The camera's bound at the revive point.
inline constexpr const char* PlayerReviveBound = "Player Revive Bound";
/// The score at the revive point.
inline constexpr const char* PlayerReviveScore = "Player Revive Score";

// Gem multipliers, in percent (GameDataController).
inline constexpr const char* GEM_FOR_START = "GEM_FOR_START";
inline constexpr const char* GEM_FOR_DAILYREWARD = "GEM_FOR_DAILYREWARD";
inline constexpr const char* GEM_FOR_OFFLINEREWARD = "GEM_FOR_OFFLINEREWARD";

// Statistics: gems and heroes earned by each way (GameDataController; each write adds).
inline constexpr const char* COLLECTED_CHARACTER = "COLLECTED_CHARACTER";
inline constexpr const char* DAILY_LOGIN_GEM = "DAILY_LOGIN_GEM";
inline constexpr const char* OFFLINE_REWARD_GEM = "OFFLINE_REWARD_GEM";
inline constexpr const char* IN_GAME_GEM = "IN_GAME_GEM";
inline constexpr const char* WATCH_ADS_GEM = "WATCH_ADS_GEM";
inline constexpr const char* QUEST_GEM = "QUEST_GEM";

// Daily quests (GameDataController), arrays in the quests' order.
inline constexpr const char* DailyQuestNumber = "Daily Quest Number";
inline constexpr const char* DailyQuestTitle = "Daily Quest Title";
/// Each quest's counter.
inline constexpr const char* DailyQuestValue = "Daily Quest Value";
/// Each quest's steps claimed.
inline constexpr const char* DailyQuestDone = "Daily Quest Done";
inline constexpr const char* DailyQuestMaxValue = "Daily Quest Max Value";
inline constexpr const char* DailyQuestReward = "Daily Quest Reward";
inline constexpr const char* DailyQuestLocked = "Daily Quest Locked";
/// The day (ISO date-time) the login-days counter last counted.
inline constexpr const char* DailyQuestOldDay = "Daily Quest Old Day";

// The daily-reward calendar (GameDataController), arrays in the calendar's order.
inline constexpr const char* DailyRewardCurrentDay = "Daily Reward Current Day";
inline constexpr const char* DailyRewardMaxDay = "Daily Reward Max Day";
inline constexpr const char* DailyRewardType = "Daily Reward Type";
inline constexpr const char* DailyRewardDiamond = "Daily Reward Diamond";
inline constexpr const char* DailyRewardHero = "Daily Reward Hero";
/// Per day: 1 claimed, 0 claimable, else not yet.
inline constexpr const char* DailyRewardClaimed = "Daily Reward Claimed";
/// The moment (ISO date-time) of the last claim.
inline constexpr const char* DailyRewardOldDay = "Daily Reward Old Day";

// The offline reward (GameDataController).
/// The gems pending.
inline constexpr const char* OfflineRewardReward = "Offline Reward Reward";
/// The moment (ISO date-time) the offline clock counts from.
inline constexpr const char* OfflineRewardOldDay = "Offline Reward Old Day";
inline constexpr const char* OfflineRewardIsClaimed = "Offline Reward Is Claimed";
/// The latest wall-clock moment the game has seen (ISO date-time).
inline constexpr const char* LatestClockSeen = "Latest Clock Seen";
/// The moment (ISO date-time) of the last offline-panel video; countOffline starts again a
/// window after it.
inline constexpr const char* dayOffline = "dayOffline";

// The rate box (GameDataController).
inline constexpr const char* RateBoxNeverShow = "Rate Box Never Show";
inline constexpr const char* RateBoxIsShow = "Rate Box Is Show";
/// 1 when the player has come back home from a level (the level's end and its pause), 0
/// once the rate box has shown.
inline constexpr const char* rate = "rate";

// Kept beside GameDataController.
/// A float: 1 once the calendar has been claimed, 0 again a day after the last claim (the
/// calendar writes 1, GameDataController 0); the home screen opens the calendar while it is 0.
inline constexpr const char* claim_daily = "claim_daily";
/// Offline-panel videos watched in the current window (OfflineRewardController).
inline constexpr const char* countOffline = "countOffline";
/// The older progress manager's own gem counter (GameManager), apart from DIAMOND.
inline constexpr const char* Diamond = "Diamond";
/// The remote values last activated, as one JSON object (TuloRemoteConfig).
inline constexpr const char* RemoteConfigValues = "Remote Config Values";
/// The verdicts on the server's launch coefficients, by value, beside the fingerprint of the
/// levels' shots table they were reached with, as one JSON object (LevelConfigCheck).
inline constexpr const char* LevelConfigVerdicts = "Level Config Verdicts";

// The analytics counters (DataPrefebLogEnvent).
inline constexpr const char* die_count_session = "die_count_session";
inline constexpr const char* revive_count_session = "revive_count_session";
inline constexpr const char* die_in_level = "die_in_level";
inline constexpr const char* revive_in_level = "revive_in_level";
inline constexpr const char* hint_in_level = "hint_in_level";

}  // namespace leverleap::keys
