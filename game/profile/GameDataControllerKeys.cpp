// The plain stored keys of the progress store: one read or one write each, and the few
// that add, advance or guard their index.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using engine::SettingsArray;
using engine::SettingsStore;

namespace {

constexpr int kDefaultHero = 20;

std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

// A stored count plus an amount, held at the ends of 32 bits: a balance at its top that is
// paid more stays at the top, never turns negative.
int Saturated(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

int AddInt(const char* key, int value) {
    const int sum = Saturated(SettingsStore::GetInt(key), value);
    SettingsStore::SetInt(key, sum);
    return sum;
}

template <class T>
T At(const std::vector<T>& list, size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

}  // namespace

// --- profile and level progress ----------------------------------------------------------

int GameDataController::GetDiamond() {
    return SettingsStore::GetInt("DIAMOND");
}
void GameDataController::SetGem(int diamond) {
    SettingsStore::SetInt("DIAMOND", diamond);
}
void GameDataController::AddGems(int diamondAdd) {
    AddInt("DIAMOND", diamondAdd);
}
int GameDataController::GetIsMine(int id) {
    return SettingsStore::GetInt(Key("IS_MINE", id));
}
void GameDataController::SetIsMine(int id, int value) {
    SettingsStore::SetInt(Key("IS_MINE", id), value);
}
int GameDataController::GetNewCharacter(int id) {
    return SettingsStore::GetInt(Key("new_player", id));
}
void GameDataController::SetNewCharacter(int id, int value) {
    SettingsStore::SetInt(Key("new_player", id), value);
}
int GameDataController::GetCharacterChoiced() {
    return SettingsStore::GetInt("CHARACTER_CHOICED", kDefaultHero);
}
void GameDataController::SetCharacterChoiced(int id) {
    SettingsStore::SetInt("CHARACTER_CHOICED", id);
}
int GameDataController::GetCountViewAdsToBuyCharacter(int id) {
    return SettingsStore::GetInt(Key("COUNT_VIEWADSCHARACTER", id));
}
void GameDataController::SetCountViewAdsToBuyCharacter(int id, int value) {
    SettingsStore::SetInt(Key("COUNT_VIEWADSCHARACTER", id), value);
}
int GameDataController::GetCountViewButtonReward() {
    // The count belongs to the day its last video was watched on: a new day starts it again,
    // so that "no more gem videos today" lasts only today. A count stored without its day
    // (an older profile) is from some earlier day.
    const std::string today = engine::Clock::Today().ToIso();
    if (SettingsStore::GetString("COUNT_VIEWBUTTON_REWARD_DAY", "") != today &&
        SettingsStore::GetInt("COUNT_VIEWBUTTON_REWARD") != 0) {
        SettingsStore::SetInt("COUNT_VIEWBUTTON_REWARD", 0);
        SettingsStore::SetString("COUNT_VIEWBUTTON_REWARD_DAY", today);
    }
    return SettingsStore::GetInt("COUNT_VIEWBUTTON_REWARD");
}
void GameDataController::SetCountViewButtonReward(int value) {
    SettingsStore::SetInt("COUNT_VIEWBUTTON_REWARD", value);
    SettingsStore::SetString("COUNT_VIEWBUTTON_REWARD_DAY", engine::Clock::Today().ToIso());
}
int GameDataController::GetCountCharacterBuy() {
    return SettingsStore::GetInt("COUNT_CHARACTERBUY");
}
void GameDataController::SetCountCharacterBuy(int value) {
    SettingsStore::SetInt("COUNT_CHARACTERBUY", value);
}
int GameDataController::GetLevel() {
    return SettingsStore::GetInt("Level", 1);
}
void GameDataController::IncreaseLevel(int value) {
    SettingsStore::SetInt("Level", Saturated(GetLevel(), value));
}
int GameDataController::GetWave() {
    return SettingsStore::GetInt("Wave", 1);
}
void GameDataController::SetWave(int value) {
    SettingsStore::SetInt("Wave", value);
}
int GameDataController::GetIdBg() {
    return SettingsStore::GetInt("bgId", 1);
}
void GameDataController::AddIdBg(int value) {
    SettingsStore::SetInt("bgId", Saturated(GetIdBg(), value));
}
int GameDataController::GetTutorialHint() {
    return SettingsStore::GetInt("hint_tutorial", GetWave() > 1 ? 1 : 0);
}
void GameDataController::SetTutorialHint(int value) {
    SettingsStore::SetInt("hint_tutorial", value);
}
int GameDataController::GetNewPlayer() {
    return SettingsStore::GetInt("NEW_PLAYER");
}
void GameDataController::SetNewPlayer(int value) {
    SettingsStore::SetInt("NEW_PLAYER", value);
}
int GameDataController::GetCountHint() {
    return SettingsStore::GetInt("COUNT_HINT");
}
void GameDataController::SetCountHint(int value) {
    SettingsStore::SetInt("COUNT_HINT", value);
}
int GameDataController::GetCountleverDie() {
    return SettingsStore::GetInt("COUNT_DIELEVER");
}
void GameDataController::SetCountleverDie(int value) {
    SettingsStore::SetInt("COUNT_DIELEVER", value);
}
int GameDataController::GetDieCount() {
    return SettingsStore::GetInt("DIE_COUNT_USER");
}
void GameDataController::SetDieCount(int value) {
    AddInt("DIE_COUNT_USER", value);
}
bool GameDataController::GetIsRevived() {
    return SettingsArray::GetBool("Is Revived");
}
void GameDataController::SetIsRevived(bool value) {
    SettingsArray::SetBool("Is Revived", value);
}
engine::Vec2 GameDataController::GetPlayerRevivePos() {
    return SettingsArray::GetVector2("Player Revive Pos", {0, 0});
}
void GameDataController::SetPlayerRevivePos(engine::Vec2 value) {
    SettingsArray::SetVector2("Player Revive Pos", value);
}
float GameDataController::GetPlayerReviveBound() {
    return SettingsStore::GetFloat("Player Revive Bound");
}
void GameDataController::SetPlayerReviveBound(float value) {
    SettingsStore::SetFloat("Player Revive Bound", value);
}
int GameDataController::GetPlayerReviveScore() {
    return SettingsStore::GetInt("Player Revive Score");
}
void GameDataController::SetPlayerReviveScore(int value) {
    SettingsStore::SetInt("Player Revive Score", value);
}
int GameDataController::GetAudio() {
    return SettingsStore::GetInt("Audio");
}
void GameDataController::SetAudio(int value) {
    SettingsStore::SetInt("Audio", value);
}
std::string GameDataController::GetLanguageChoice() {
    return SettingsStore::GetString("LANGUAGE_KEY", "");
}
void GameDataController::SetLanguageChoice(std::string value) {
    SettingsStore::SetString("LANGUAGE_KEY", std::move(value));
}

// --- gem multipliers and statistics -----------------------------------------------------

int GameDataController::GetGemStart() {
    return SettingsStore::GetInt("GEM_FOR_START", 1);
}
void GameDataController::SetGemStart(int value) {
    SettingsStore::SetInt("GEM_FOR_START", value);
}
int GameDataController::GetGemDailyReward() {
    return SettingsStore::GetInt("GEM_FOR_DAILYREWARD", 1);
}
void GameDataController::SetGemDailyReward(int value) {
    SettingsStore::SetInt("GEM_FOR_DAILYREWARD", value);
}
int GameDataController::GetGemOfflineReward() {
    return SettingsStore::GetInt("GEM_FOR_OFFLINEREWARD", 1);
}
void GameDataController::SetGemOfflineReward(int value) {
    SettingsStore::SetInt("GEM_FOR_OFFLINEREWARD", value);
}
int GameDataController::GetCollectedCharacter() {
    return SettingsStore::GetInt("COLLECTED_CHARACTER");
}
void GameDataController::SetCollectedCharacter(int value) {
    AddInt("COLLECTED_CHARACTER", value);
}
int GameDataController::GetDailyLoginGem() {
    return SettingsStore::GetInt("DAILY_LOGIN_GEM");
}
void GameDataController::SetDailyLoginGem(int value) {
    AddInt("DAILY_LOGIN_GEM", value);
}
int GameDataController::GetOfflineRewardGem() {
    return SettingsStore::GetInt("OFFLINE_REWARD_GEM");
}
void GameDataController::SetOfflineRewardGem(int value) {
    AddInt("OFFLINE_REWARD_GEM", value);
}
int GameDataController::GetInGameGem() {
    return SettingsStore::GetInt("IN_GAME_GEM");
}
void GameDataController::SetInGameGem(int value) {
    AddInt("IN_GAME_GEM", value);
}
int GameDataController::GetWatchAdsGem() {
    return SettingsStore::GetInt("WATCH_ADS_GEM");
}
void GameDataController::SetWatchAdsGem(int value) {
    AddInt("WATCH_ADS_GEM", value);
}
int GameDataController::GetQuestGem() {
    return SettingsStore::GetInt("QUEST_GEM");
}
void GameDataController::SetQuestGem(int value) {
    AddInt("QUEST_GEM", value);
}

// --- daily quests ------------------------------------------------------------------------

int GameDataController::GetDailyQuestNumber() {
    return SettingsStore::GetInt("Daily Quest Number");
}
std::vector<std::string> GameDataController::GetDailyQuestTitle() {
    return SettingsArray::GetStringArray("Daily Quest Title");
}
std::vector<int> GameDataController::GetDailyQuestValue() {
    return SettingsArray::GetIntArray("Daily Quest Value");
}
void GameDataController::SetDailyQuestValue(const std::vector<int>& list) {
    SettingsArray::SetIntArray("Daily Quest Value", list);
}
std::vector<int> GameDataController::GetDailyQuestCurrent() {
    return SettingsArray::GetIntArray("Daily Quest Done");
}
void GameDataController::SetDailyQuestCurrent(const std::vector<int>& list) {
    SettingsArray::SetIntArray("Daily Quest Done", list);
    InitDailyQuestData(1);
}
std::vector<int> GameDataController::GetDailyQuestMaxValue() {
    return SettingsArray::GetIntArray("Daily Quest Max Value");
}
std::vector<int> GameDataController::GetDailyQuestReward() {
    return SettingsArray::GetIntArray("Daily Quest Reward");
}
std::vector<bool> GameDataController::GetDailyQuestLocked() {
    return SettingsArray::GetBoolArray("Daily Quest Locked");
}

int GameDataController::QuestCounter(int type) {
    const int position = dailyQuestSort[static_cast<size_t>(type)];
    if (position < 0) return 0;
    return At(GetDailyQuestValue(), static_cast<size_t>(position), 0);
}

void GameDataController::AddToQuestCounter(int type, int num) {
    // A type that no quest counts is counted nowhere, not on quest 0.
    const int position = dailyQuestSort[static_cast<size_t>(type)];
    if (position < 0) return;
    std::vector<int> values = GetDailyQuestValue();
    if (values.size() <= static_cast<size_t>(position))
        values.resize(static_cast<size_t>(position) + 1, 0);
    auto& v = values[static_cast<size_t>(position)];
    v = Saturated(v, num);
    SetDailyQuestValue(values);
}

int GameDataController::GetDailyQuestLoginValue() {
    return QuestCounter(0);
}
void GameDataController::SetDailyQuestLoginValue(int num) {
    AddToQuestCounter(0, num);
}
int GameDataController::GetDailyQuestPointValue() {
    return QuestCounter(1);
}
void GameDataController::SetDailyQuestPointValue(int num) {
    AddToQuestCounter(1, num);
}
int GameDataController::GetDailyQuestDieValue() {
    return QuestCounter(2);
}
void GameDataController::SetDailyQuestDieValue(int num) {
    AddToQuestCounter(2, num);
}
int GameDataController::GetDailyQuestHeroValue() {
    return QuestCounter(3);
}
void GameDataController::SetDailyQuestHeroValue(int num) {
    // The count is stored first; a panel that has not built its list is not asked to save
    // it, since it would write its empty steps over the player's.
    AddToQuestCounter(3, num);
    if (refreshDailyQuestPanel) refreshDailyQuestPanel();
}
int GameDataController::GetDailyQuestVideoValue() {
    return QuestCounter(4);
}
void GameDataController::SetDailyQuestVideoValue(int num) {
    // Videos are watched on the home screen too (offline gems, heroes): an open list follows.
    AddToQuestCounter(4, num);
    if (refreshDailyQuestPanel) refreshDailyQuestPanel();
}
int GameDataController::GetDailyQuestLeverValue() {
    return QuestCounter(5);
}
void GameDataController::SetDailyQuestLeverValue(int num) {
    AddToQuestCounter(5, num);
}

engine::DateTime GameDataController::ReadDateTime(std::string_view key) {
    const engine::DateTime now = engine::Clock::Now();
    if (!SettingsStore::HasKey(key)) return now;
    const std::string text = SettingsStore::GetString(key, "");
    if (auto parsed = engine::DateTime::Parse(text)) return *parsed;
    engine::Log::Warning("progress: stored \"" + std::string(key) + "\" '" + text +
                         "' is not a date-time; read as now");
    return now;
}

engine::DateTime GameDataController::GetDailyQuestOldDay() {
    return ReadDateTime("Daily Quest Old Day");
}
void GameDataController::SetDailyQuestOldDay(const engine::DateTime& day) {
    SettingsStore::SetString("Daily Quest Old Day", day.ToIso());
}

// --- daily reward calendar -------------------------------------------------------------

int GameDataController::GetDailyRewardCurrentDay() {
    return SettingsStore::GetInt("Daily Reward Current Day");
}
void GameDataController::SetDailyRewardCurrentDay(int num) {
    const int64_t next = static_cast<int64_t>(GetDailyRewardCurrentDay()) + num;
    if (next < 0 || next >= GetDailyRewardMaxDay()) return;
    std::vector<int> claimed = GetDailyRewardClaimed();
    if (claimed.size() <= static_cast<size_t>(next))
        claimed.resize(static_cast<size_t>(next) + 1, -1);
    claimed[static_cast<size_t>(next)] = 0;
    SettingsStore::SetInt("Daily Reward Current Day", static_cast<int>(next));
    SetDailyRewardClaimed(claimed);
}
int GameDataController::GetDailyRewardMaxDay() {
    return SettingsStore::GetInt("Daily Reward Max Day");
}
std::vector<int> GameDataController::GetDailyRewardType() {
    return SettingsArray::GetIntArray("Daily Reward Type");
}
std::vector<int> GameDataController::GetDailyRewardDiamond() {
    return SettingsArray::GetIntArray("Daily Reward Diamond");
}
std::vector<int> GameDataController::GetDailyRewardHero() {
    return SettingsArray::GetIntArray("Daily Reward Hero");
}
std::vector<int> GameDataController::GetDailyRewardClaimed() {
    return SettingsArray::GetIntArray("Daily Reward Claimed");
}
void GameDataController::SetDailyRewardClaimed(const std::vector<int>& list) {
    SettingsArray::SetIntArray("Daily Reward Claimed", list);
}
engine::DateTime GameDataController::GetDailyRewardOldDay() {
    return ReadDateTime("Daily Reward Old Day");
}
void GameDataController::SetDailyRewardOldDay(const engine::DateTime& day) {
    SettingsStore::SetString("Daily Reward Old Day", day.ToIso());
}

// --- offline reward and rate box -----------------------------------------------------------

int GameDataController::GetOfflineRewardReward() {
    return SettingsStore::GetInt("Offline Reward Reward");
}
void GameDataController::SetOfflineRewardReward(int value) {
    SettingsStore::SetInt("Offline Reward Reward", value);
}
engine::DateTime GameDataController::GetOfflineRewardOldDay() {
    return ReadDateTime("Offline Reward Old Day");
}
void GameDataController::SetOfflineRewardOldDay(const engine::DateTime& moment) {
    SettingsStore::SetString("Offline Reward Old Day", moment.ToIso());
}
engine::DateTime GameDataController::LatestClockSeen() {
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime seen = ReadDateTime("Latest Clock Seen");
    if (SettingsStore::HasKey("Latest Clock Seen") &&
        seen.ToUnixMilliseconds() / 1000 >= now.ToUnixMilliseconds() / 1000)
        return seen;
    SettingsStore::SetString("Latest Clock Seen", now.ToIso());
    return now;
}
void GameDataController::RestartOfflineClock() {
    SetOfflineRewardOldDay(LatestClockSeen());
}
bool GameDataController::GetOfflineRewardIsClaimed() {
    return SettingsArray::GetBool("Offline Reward Is Claimed");
}
void GameDataController::SetOfflineRewardIsClaimed(bool value) {
    SettingsArray::SetBool("Offline Reward Is Claimed", value);
}
engine::DateTime GameDataController::GetDayOffline() {
    return ReadDateTime("dayOffline");
}
void GameDataController::SetDayOffline(const engine::DateTime& moment) {
    SettingsStore::SetString("dayOffline", moment.ToIso());
}
int GameDataController::GetRateBoxNeverShow() {
    return SettingsStore::GetInt("Rate Box Never Show");
}
void GameDataController::SetRateBoxNeverShow(int value) {
    SettingsStore::SetInt("Rate Box Never Show", value);
}
bool GameDataController::GetRateBoxIsShow() {
    return SettingsArray::GetBool("Rate Box Is Show");
}
void GameDataController::SetRateBoxIsShow(bool value) {
    SettingsArray::SetBool("Rate Box Is Show", value);
}

}  // namespace leverleap
