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
#include "game/profile/StoredKeys.h"

namespace leverleap {

using engine::SettingsArray;
using engine::SettingsStore;

namespace {

// The hero id GetCharacterChoiced falls back to while no choice is stored.
constexpr int kDefaultHero = 20;

// A stored count plus an amount, held at the ends of 32 bits: a balance at its top that is
// paid more stays at the top, never turns negative.
int Saturated(int a, int b) {
    // Signed overflow in int is undefined, so the sum is made in 64 bits, where two 32-bit values
    // always fit: 2147483647 + 1 is 2147483648 here and is then held at 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// Reads, adds and writes back in one step, and returns the new total. A negative value takes away,
// and zero is no floor: 5 with -8 is stored as -3.
int AddInt(const char* key, int value) {
    const int sum = Saturated(SettingsStore::GetInt(key), value);
    SettingsStore::SetInt(key, sum);
    return sum;
}

// Reads an element by value, so it can be used on a temporary list, and answers the fallback past
// the end: index 4 of a list of 3 gives the fallback.
template <class T>
T At(const std::vector<T>& list, size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

}  // namespace

// --- profile and level progress ----------------------------------------------------------

int GameDataController::GetDiamond() {
    return SettingsStore::GetInt(keys::DIAMOND);
}
// Replaces the balance outright; a payment goes through AddGems, which starts from what is stored.
// The key DIAMOND differs only in case from GameManager's "Diamond", a separate counter that this
// never touches.
void GameDataController::SetGem(int diamond) {
    SettingsStore::SetInt(keys::DIAMOND, diamond);
}
void GameDataController::AddGems(int diamondAdd) {
    AddInt(keys::DIAMOND, diamondAdd);
}
int GameDataController::GetIsMine(int id) {
    // The id becomes part of the key, so each hero has an entry of its own: id 20 reads
    // "IS_MINE20".
    return SettingsStore::GetInt(keys::PerHero(keys::IS_MINE, id));
}
void GameDataController::SetIsMine(int id, int value) {
    SettingsStore::SetInt(keys::PerHero(keys::IS_MINE, id), value);
}
int GameDataController::GetNewCharacter(int id) {
    return SettingsStore::GetInt(keys::PerHero(keys::new_player, id));
}
void GameDataController::SetNewCharacter(int id, int value) {
    SettingsStore::SetInt(keys::PerHero(keys::new_player, id), value);
}
int GameDataController::GetCharacterChoiced() {
    return SettingsStore::GetInt(keys::CHARACTER_CHOICED, kDefaultHero);
}
void GameDataController::SetCharacterChoiced(int id) {
    SettingsStore::SetInt(keys::CHARACTER_CHOICED, id);
}
int GameDataController::GetCountViewAdsToBuyCharacter(int id) {
    return SettingsStore::GetInt(keys::PerHero(keys::COUNT_VIEWADSCHARACTER, id));
}
void GameDataController::SetCountViewAdsToBuyCharacter(int id, int value) {
    SettingsStore::SetInt(keys::PerHero(keys::COUNT_VIEWADSCHARACTER, id), value);
}
// A read that may also write. A count of 5 stamped yesterday is set to 0, stamped today and
// returned as 0; the same 5 stamped today is returned untouched.
int GameDataController::GetCountViewButtonReward() {
    // The count belongs to the day its last video was watched on: a new day starts it again,
    // so that "no more gem videos today" lasts only today. A count stored without its day
    // (an older profile) is from some earlier day.
    const std::string today = engine::Clock::Today().ToIso();
    // Both conditions are needed: a count that is already 0 is left alone, old stamp and all, so
    // reading an unused counter writes nothing.
    if (SettingsStore::GetString(keys::COUNT_VIEWBUTTON_REWARD_DAY, "") != today &&
        SettingsStore::GetInt(keys::COUNT_VIEWBUTTON_REWARD) != 0) {
        // The count is cleared before the day is stamped. The other way round, a stop between the
        // two writes would leave the old count standing as today's.
        SettingsStore::SetInt(keys::COUNT_VIEWBUTTON_REWARD, 0);
        SettingsStore::SetString(keys::COUNT_VIEWBUTTON_REWARD_DAY, today);
    }
    return SettingsStore::GetInt(keys::COUNT_VIEWBUTTON_REWARD);
}
void GameDataController::SetCountViewButtonReward(int value) {
    SettingsStore::SetInt(keys::COUNT_VIEWBUTTON_REWARD, value);
    // Count and stamp go together: without today's stamp, the next GetCountViewButtonReward would
    // take a fresh non-zero count for an earlier day's and clear it.
    SettingsStore::SetString(keys::COUNT_VIEWBUTTON_REWARD_DAY, engine::Clock::Today().ToIso());
}
int GameDataController::GetCountCharacterBuy() {
    return SettingsStore::GetInt(keys::COUNT_CHARACTERBUY);
}
void GameDataController::SetCountCharacterBuy(int value) {
    SettingsStore::SetInt(keys::COUNT_CHARACTERBUY, value);
}
int GameDataController::GetLevel() {
    return SettingsStore::GetInt(keys::Level, 1);
}
void GameDataController::IncreaseLevel(int value) {
    // Starts from GetLevel and not from AddInt, because GetLevel carries the fallback of 1: on a
    // profile with no stored level, an increase of 1 stores 2.
    SettingsStore::SetInt(keys::Level, Saturated(GetLevel(), value));
}
int GameDataController::GetWave() {
    return SettingsStore::GetInt(keys::Wave, 1);
}
void GameDataController::SetWave(int value) {
    SettingsStore::SetInt(keys::Wave, value);
}
int GameDataController::GetIdBg() {
    return SettingsStore::GetInt(keys::bgId, 1);
}
void GameDataController::AddIdBg(int value) {
    // Goes through GetIdBg for its fallback of 1, as IncreaseLevel does with the level. It has no
    // upper bound but the top of 32 bits; starting again is done with SetIdBg.
    SettingsStore::SetInt(keys::bgId, Saturated(GetIdBg(), value));
}
void GameDataController::SetIdBg(int value) {
    SettingsStore::SetInt(keys::bgId, value);
}
int GameDataController::GetTutorialHint() {
    // The fallback is worked out on each call and not stored: without the key, wave 1 answers 0
    // and wave 2 answers 1. Once SetTutorialHint has written a value, the wave no longer matters.
    return SettingsStore::GetInt(keys::hint_tutorial, GetWave() > 1 ? 1 : 0);
}
void GameDataController::SetTutorialHint(int value) {
    SettingsStore::SetInt(keys::hint_tutorial, value);
}
int GameDataController::GetNewPlayer() {
    return SettingsStore::GetInt(keys::NEW_PLAYER);
}
void GameDataController::SetNewPlayer(int value) {
    SettingsStore::SetInt(keys::NEW_PLAYER, value);
}
int GameDataController::GetCountHint() {
    return SettingsStore::GetInt(keys::COUNT_HINT);
}
void GameDataController::SetCountHint(int value) {
    SettingsStore::SetInt(keys::COUNT_HINT, value);
}
int GameDataController::GetCountleverDie() {
    return SettingsStore::GetInt(keys::COUNT_DIELEVER);
}
void GameDataController::SetCountleverDie(int value) {
    SettingsStore::SetInt(keys::COUNT_DIELEVER, value);
}
int GameDataController::GetDieCount() {
    return SettingsStore::GetInt(keys::DIE_COUNT_USER);
}
// Adds, in spite of its name: with 7 stored, a value of 1 stores 8. Pass the new deaths, not the
// total, or the earlier ones are counted twice.
void GameDataController::SetDieCount(int value) {
    AddInt(keys::DIE_COUNT_USER, value);
}
bool GameDataController::GetIsRevived() {
    return SettingsArray::GetBool(keys::IsRevived);
}
void GameDataController::SetIsRevived(bool value) {
    SettingsArray::SetBool(keys::IsRevived, value);
}
engine::Vec2 GameDataController::GetPlayerRevivePos() {
    // The origin is the fallback, so a position of {0, 0} does not tell whether a revive point was
    // stored; IsRevived is the separate flag for that.
    return SettingsArray::GetVector2(keys::PlayerRevivePos, {0, 0});
}
void GameDataController::SetPlayerRevivePos(engine::Vec2 value) {
    SettingsArray::SetVector2(keys::PlayerRevivePos, value);
}
float GameDataController::GetPlayerReviveBound() {
    return SettingsStore::GetFloat(keys::PlayerReviveBound);
}
void GameDataController::SetPlayerReviveBound(float value) {
    SettingsStore::SetFloat(keys::PlayerReviveBound, value);
}
int GameDataController::GetPlayerReviveScore() {
    return SettingsStore::GetInt(keys::PlayerReviveScore);
}
void GameDataController::SetPlayerReviveScore(int value) {
    SettingsStore::SetInt(keys::PlayerReviveScore, value);
}
int GameDataController::GetAudio() {
    return SettingsStore::GetInt(keys::Audio);
}
void GameDataController::SetAudio(int value) {
    SettingsStore::SetInt(keys::Audio, value);
}
std::string GameDataController::GetLanguageChoice() {
    return SettingsStore::GetString(keys::LANGUAGE_KEY, "");
}
void GameDataController::SetLanguageChoice(std::string value) {
    SettingsStore::SetString(keys::LANGUAGE_KEY, std::move(value));
}

// --- gem multipliers and statistics -----------------------------------------------------

int GameDataController::GetGemStart() {
    // The three multipliers read as 1 until they are written, and their setters replace the value,
    // unlike the statistics' setters below, which add.
    return SettingsStore::GetInt(keys::GEM_FOR_START, 1);
}
void GameDataController::SetGemStart(int value) {
    SettingsStore::SetInt(keys::GEM_FOR_START, value);
}
int GameDataController::GetGemDailyReward() {
    return SettingsStore::GetInt(keys::GEM_FOR_DAILYREWARD, 1);
}
void GameDataController::SetGemDailyReward(int value) {
    SettingsStore::SetInt(keys::GEM_FOR_DAILYREWARD, value);
}
int GameDataController::GetGemOfflineReward() {
    return SettingsStore::GetInt(keys::GEM_FOR_OFFLINEREWARD, 1);
}
void GameDataController::SetGemOfflineReward(int value) {
    SettingsStore::SetInt(keys::GEM_FOR_OFFLINEREWARD, value);
}
int GameDataController::GetCollectedCharacter() {
    return SettingsStore::GetInt(keys::COLLECTED_CHARACTER);
}
// This setter and the other statistics' setters down to SetQuestGem add their argument to a
// running total, so callers pass only what was just earned.
void GameDataController::SetCollectedCharacter(int value) {
    AddInt(keys::COLLECTED_CHARACTER, value);
}
int GameDataController::GetDailyLoginGem() {
    return SettingsStore::GetInt(keys::DAILY_LOGIN_GEM);
}
void GameDataController::SetDailyLoginGem(int value) {
    AddInt(keys::DAILY_LOGIN_GEM, value);
}
int GameDataController::GetOfflineRewardGem() {
    return SettingsStore::GetInt(keys::OFFLINE_REWARD_GEM);
}
void GameDataController::SetOfflineRewardGem(int value) {
    AddInt(keys::OFFLINE_REWARD_GEM, value);
}
int GameDataController::GetInGameGem() {
    return SettingsStore::GetInt(keys::IN_GAME_GEM);
}
void GameDataController::SetInGameGem(int value) {
    AddInt(keys::IN_GAME_GEM, value);
}
int GameDataController::GetWatchAdsGem() {
    return SettingsStore::GetInt(keys::WATCH_ADS_GEM);
}
void GameDataController::SetWatchAdsGem(int value) {
    AddInt(keys::WATCH_ADS_GEM, value);
}
int GameDataController::GetQuestGem() {
    return SettingsStore::GetInt(keys::QUEST_GEM);
}
// Counts gems for the statistic only and leaves the balance alone. DailyQuestController pays the
// same reward separately through AddGems.
void GameDataController::SetQuestGem(int value) {
    AddInt(keys::QUEST_GEM, value);
}

// --- daily quests ------------------------------------------------------------------------

int GameDataController::GetDailyQuestNumber() {
    return SettingsStore::GetInt(keys::DailyQuestNumber);
}
std::vector<std::string> GameDataController::GetDailyQuestTitle() {
    return SettingsArray::GetStringArray(keys::DailyQuestTitle);
}
std::vector<int> GameDataController::GetDailyQuestValue() {
    return SettingsArray::GetIntArray(keys::DailyQuestValue);
}
// Stores the whole list, so a caller changing one quest's counter must first read the others, as
// AddToQuestCounter does.
void GameDataController::SetDailyQuestValue(const std::vector<int>& list) {
    SettingsArray::SetIntArray(keys::DailyQuestValue, list);
}
std::vector<int> GameDataController::GetDailyQuestCurrent() {
    return SettingsArray::GetIntArray(keys::DailyQuestDone);
}
// The claimed steps are stored before InitDailyQuestData runs. Copies of the quest arrays a caller
// took earlier may be out of date afterwards, which is why DailyQuestController::SaveAll reads the
// store again straight after this call.
void GameDataController::SetDailyQuestCurrent(const std::vector<int>& list) {
    SettingsArray::SetIntArray(keys::DailyQuestDone, list);
    InitDailyQuestData(1);
}
std::vector<int> GameDataController::GetDailyQuestMaxValue() {
    return SettingsArray::GetIntArray(keys::DailyQuestMaxValue);
}
std::vector<int> GameDataController::GetDailyQuestReward() {
    return SettingsArray::GetIntArray(keys::DailyQuestReward);
}
std::vector<bool> GameDataController::GetDailyQuestLocked() {
    return SettingsArray::GetBoolArray(keys::DailyQuestLocked);
}

// dailyQuestSort turns a quest type into its place in the stored arrays, a negative place meaning
// that no quest counts it. If type 3 sits at place 1, element 1 is read; a list too short for the
// place gives 0. The type is used as an index unchecked, so it must be one the table holds;
// callers here pass 0 to 5.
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
    // A stored list may be shorter than the place needs: for place 3 and two stored values it
    // grows to four, the new ones 0, and the existing counters keep their values.
    if (values.size() <= static_cast<size_t>(position))
        values.resize(static_cast<size_t>(position) + 1, 0);
    // The reference is taken only after the resize, which may move the elements and leave an
    // earlier reference dangling.
    auto& v = values[static_cast<size_t>(position)];
    v = Saturated(v, num);
    SetDailyQuestValue(values);
}

int GameDataController::GetDailyQuestLoginValue() {
    return QuestCounter(0);
}
// Adds to the counter, as do the other quest setters below: num is the progress just made, not the
// new total.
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
    // DailyQuestController's callback saves its claimed steps and then reads the counters back, so
    // a count stored after this call would not show. It is set once the rows are built and emptied
    // when the panel is destroyed, hence the test.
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

// Always yields a usable moment: a missing key quietly gives now, unreadable text gives now with a
// warning. The fallback is not stored, so a later call gives a later now, and a caller that must
// tell a missing key apart has to ask HasKey itself.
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
    return ReadDateTime(keys::DailyQuestOldDay);
}
void GameDataController::SetDailyQuestOldDay(const engine::DateTime& day) {
    SettingsStore::SetString(keys::DailyQuestOldDay, day.ToIso());
}

// --- daily reward calendar -------------------------------------------------------------

int GameDataController::GetDailyRewardCurrentDay() {
    return SettingsStore::GetInt(keys::DailyRewardCurrentDay);
}
// Moves the calendar by num days and opens the day it lands on. With day 2 current and 7 days, a
// num of 1 opens day 3; from day 6 the same step would reach 7, so nothing changes. A num of 0
// marks the current day claimable again.
void GameDataController::SetDailyRewardCurrentDay(int num) {
    // Summed in 64 bits, so that a huge num fails the range test instead of overflowing past it.
    const int64_t next = static_cast<int64_t>(GetDailyRewardCurrentDay()) + num;
    if (next < 0 || next >= GetDailyRewardMaxDay()) return;
    std::vector<int> claimed = GetDailyRewardClaimed();
    // Days skipped over are filled with -1, neither claimed (1) nor claimable (0), so only the day
    // landed on opens.
    if (claimed.size() <= static_cast<size_t>(next))
        claimed.resize(static_cast<size_t>(next) + 1, -1);
    claimed[static_cast<size_t>(next)] = 0;
    SettingsStore::SetInt(keys::DailyRewardCurrentDay, static_cast<int>(next));
    SetDailyRewardClaimed(claimed);
}
int GameDataController::GetDailyRewardMaxDay() {
    return SettingsStore::GetInt(keys::DailyRewardMaxDay);
}
std::vector<int> GameDataController::GetDailyRewardType() {
    return SettingsArray::GetIntArray(keys::DailyRewardType);
}
std::vector<int> GameDataController::GetDailyRewardDiamond() {
    return SettingsArray::GetIntArray(keys::DailyRewardDiamond);
}
std::vector<int> GameDataController::GetDailyRewardHero() {
    return SettingsArray::GetIntArray(keys::DailyRewardHero);
}
std::vector<int> GameDataController::GetDailyRewardClaimed() {
    return SettingsArray::GetIntArray(keys::DailyRewardClaimed);
}
void GameDataController::SetDailyRewardClaimed(const std::vector<int>& list) {
    SettingsArray::SetIntArray(keys::DailyRewardClaimed, list);
}
engine::DateTime GameDataController::GetDailyRewardOldDay() {
    return ReadDateTime(keys::DailyRewardOldDay);
}
void GameDataController::SetDailyRewardOldDay(const engine::DateTime& day) {
    SettingsStore::SetString(keys::DailyRewardOldDay, day.ToIso());
}

// --- offline reward and rate box -----------------------------------------------------------

int GameDataController::GetOfflineRewardReward() {
    return SettingsStore::GetInt(keys::OfflineRewardReward);
}
// Replaces the gems pending; the similarly named SetOfflineRewardGem adds to the statistic
// instead.
void GameDataController::SetOfflineRewardReward(int value) {
    SettingsStore::SetInt(keys::OfflineRewardReward, value);
}
engine::DateTime GameDataController::GetOfflineRewardOldDay() {
    return ReadDateTime(keys::OfflineRewardOldDay);
}
void GameDataController::SetOfflineRewardOldDay(const engine::DateTime& moment) {
    SettingsStore::SetString(keys::OfflineRewardOldDay, moment.ToIso());
}
// Gives a moment that does not follow the clock backwards. With 12:00 stored and the clock put
// back to 09:00 it answers 12:00 and writes nothing; at 12:05 it stores and returns 12:05. Moments
// are compared in whole seconds, so calls within one second write only once.
engine::DateTime GameDataController::LatestClockSeen() {
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime seen = ReadDateTime(keys::LatestClockSeen);
    // HasKey is asked because ReadDateTime answers a missing key with its own now, taken just
    // after the one above. That would pass the comparison, and the first moment would never be
    // stored.
    if (SettingsStore::HasKey(keys::LatestClockSeen) &&
        seen.ToUnixMilliseconds() / 1000 >= now.ToUnixMilliseconds() / 1000)
        return seen;
    SettingsStore::SetString(keys::LatestClockSeen, now.ToIso());
    return now;
}
void GameDataController::RestartOfflineClock() {
    // Starts from the latest moment seen, not the clock: with 12:00 seen and the clock at 09:00,
    // counting starts at 12:00, so putting the clock right again does not earn three hours.
    SetOfflineRewardOldDay(LatestClockSeen());
}
bool GameDataController::GetOfflineRewardIsClaimed() {
    return SettingsArray::GetBool(keys::OfflineRewardIsClaimed);
}
void GameDataController::SetOfflineRewardIsClaimed(bool value) {
    SettingsArray::SetBool(keys::OfflineRewardIsClaimed, value);
}
engine::DateTime GameDataController::GetDayOffline() {
    return ReadDateTime(keys::dayOffline);
}
// Stores the caller's moment as given; LatestClockSeen is not consulted here.
void GameDataController::SetDayOffline(const engine::DateTime& moment) {
    SettingsStore::SetString(keys::dayOffline, moment.ToIso());
}
int GameDataController::GetRateBoxNeverShow() {
    return SettingsStore::GetInt(keys::RateBoxNeverShow);
}
void GameDataController::SetRateBoxNeverShow(int value) {
    SettingsStore::SetInt(keys::RateBoxNeverShow, value);
}
bool GameDataController::GetRateBoxIsShow() {
    return SettingsArray::GetBool(keys::RateBoxIsShow);
}
void GameDataController::SetRateBoxIsShow(bool value) {
    SettingsArray::SetBool(keys::RateBoxIsShow, value);
}
int GameDataController::GetRate() {
    return SettingsStore::GetInt(keys::rate);
}
// A plain write: going back to 0 after the rate box has shown is left to the caller.
void GameDataController::SetRate(int value) {
    SettingsStore::SetInt(keys::rate, value);
}

}  // namespace leverleap
