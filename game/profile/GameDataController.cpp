/*
 * Rebuilds the stored quest and calendar arrays from content at each wake of the profile store,
 * carrying the player's progress over, and applies the rules that depend on the clock. A wake
 * loads the content first, since the rebuilding reads the lists and the type index made from them.
 * It then counts the login day and sets the language. The calendar and offline rules wait for the
 * next Start or Update, behind one pending flag. Leaving the foreground restarts the offline
 * clock, but only once the offline reward is claimed.
 */
#include "game/profile/GameDataController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Helper.h"
#include "game/heroes/DataHeros.h"
#include "game/language/Localization.h"
#include "game/profile/CheckTimeAction.h"
#include "game/profile/StoredKeys.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap {

using engine::SettingsArray;
using engine::SettingsStore;

namespace {

constexpr int kDefaultHero = 20;
constexpr int kLevelsToUnlock = 100;
constexpr int64_t kDaySeconds = 86400;

// Clamps instead of wrapping: 3000000000 becomes 2147483647, so a large value never turns
// negative.
int32_t Narrow(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t RemoteInt(const std::string& key) {
    return Narrow(TuloRemoteConfig::GetConfig(key).LongValue());
}

// Lets a stored array be shorter than the content. Returning T by value also makes it work for
// vector<bool>, whose elements are not real references.
template <class T>
T At(const std::vector<T>& list, size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------------

GameDataController& GameDataController::CreateOrWake(engine::Scene& scene) {
    if (GameDataController* alive = dataController.get()) {
        // The home scene came back: the one store wakes again instead of a second one
        // being added, so the day rules still run at every return home.
        alive->WakeUp();
        return *alive;
    }
    return scene.CreateObject("GameDataController").AddComponent<GameDataController>();
}

void GameDataController::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    WakeUp();
}

void GameDataController::WakeUp() {
    dataController = this;
    SetIsMine(kDefaultHero, 1);
    // The starter heroes of the hero table are owned from the first start, as hero 20.
    if (engine::Resources::Exists("Heroes"))
        for (int id : DataHeros::Load("Heroes").StarterIds()) SetIsMine(id, 1);
    LoadDataAchievementFromJSON();
    LoadDailyRewardFromJSON();
    // The key's presence marks a profile as set up, not its value, which is 0.
    if (SettingsStore::HasKey(keys::IsGameStartForTheFirstTime)) {
        InitDailyQuestData(1);
        InitDailyRewardData(1);
    } else {
        InitDailyQuestData(0);
        InitDailyRewardData(0);
        // The first run already counts as login day 1, so today is stored before
        // CheckDailyQuestTime below, which would otherwise judge a day never set.
        SetDailyQuestOldDay(engine::Clock::Today());
        RestartOfflineClock();
        // Written after the set-up steps, so a start that stops before this line takes the
        // first-run branch again.
        SettingsStore::SetInt(keys::IsGameStartForTheFirstTime, 0);
    }
    CheckDailyQuestTime();
    // The texts of the scene about to be built are in the player's language.
    const std::string language = GetLanguageChoice();
    Localization::Use(language.empty() ? engine::Application::systemLanguage() : language);
    m_firstFramePending = true;
}

void GameDataController::Start() {
    if (m_firstFramePending) FirstFrame();
}

// Serves a surviving store that CreateOrWake woke again. The flag lets whichever of Start and
// Update comes first do the work, and the other then does nothing.
void GameDataController::Update() {
    if (m_firstFramePending) FirstFrame();
}

void GameDataController::FirstFrame() {
    m_firstFramePending = false;
    if (!isLoadOnStart) {
        // While this is false LeaveForeground keeps the old clock start, so the time away goes on
        // adding up until the reward is claimed.
        SetOfflineRewardIsClaimed(false);
        // Looked up when they fire: the home screen may be built after the store.
        StartRoutine(Helper::StartAction(
            [] {
                if (offlineRewardButtonClick) offlineRewardButtonClick();
            },
            0.01f));
        StartRoutine(Helper::StartAction(
            [] {
                if (dailyRewardButtonClick) dailyRewardButtonClick();
            },
            0.015f));
        // Later returns home skip the pop-ups but still run the two checks below.
        isLoadOnStart = true;
    }
    CheckDailyRewardTime();
    CheckOfflineRewardTime();
}

void GameDataController::OnApplicationPause(bool pause) {
    if (pause) LeaveForeground();
}
void GameDataController::OnApplicationFocus(bool focus) {
    if (!focus) LeaveForeground();
}
void GameDataController::OnApplicationQuit() {
    LeaveForeground();
}

// Pause, focus loss and quit may all arrive for one departure; a repeat merely restarts the clock
// again.
void GameDataController::LeaveForeground() {
    if (GetOfflineRewardIsClaimed()) RestartOfflineClock();
}

void GameDataController::Delete() {
    SettingsStore::DeleteAll();
    // DeleteAll also removed the first-start key, so the wake that follows this load takes the
    // first-run branch.
    engine::SceneManager::LoadScene("MainScreen");
}

// --- content and rebuilding ---------------------------------------------------------------

void GameDataController::LoadDataAchievementFromJSON() {
    dataAchievementNew = DataAchievementNew::Load("JSON/Achievement");
    // Cleared first, so a type that the reloaded content no longer has does not keep an old
    // position.
    dailyQuestSort.fill(-1);
    const auto& list = dataAchievementNew.lstAchievement;
    for (size_t i = 0; i < list.size(); ++i) {
        const int type = list[i].type;
        if (type < 0 || type >= static_cast<int>(dailyQuestSort.size())) {
            engine::Log::Warning("content: JSON/Achievement: quest " + std::to_string(i) +
                                 " has type " + std::to_string(type) +
                                 ", outside 0-9; it counts nothing");
            continue;
        }
        // When two quests share a type the later one wins: type 3 at positions 2 and 5 is indexed
        // as 5.
        dailyQuestSort[static_cast<size_t>(type)] = static_cast<int32_t>(i);
    }
}

void GameDataController::LoadDailyRewardFromJSON() {
    dataDailyRewardNew = DataDailyRewardNew::Load("JSON/DailyReward");
}

// Stored progress is matched to quests by position, not by title or type, so reordering the
// content would hand one quest's progress to another. Everything is built in local arrays of the
// content's length and stored together at the end.
void GameDataController::InitDailyQuestData(int time) {
    // Content that could not be read rebuilds nothing: the stored quests stay as they are
    // until content that loads says otherwise.
    if (!dataAchievementNew.loaded) return;
    const auto& list = dataAchievementNew.lstAchievement;
    const size_t n = list.size();
    std::vector<std::string> title(n);
    std::vector<int> value(n), done(n), max(n), reward(n);
    std::vector<bool> locked(n);
    if (time == 1) {
        const int levels = GetDailyQuestPointValue();
        const std::vector<int> storedValue = GetDailyQuestValue();
        const std::vector<int> storedDone = GetDailyQuestCurrent();
        const std::vector<bool> storedLocked = GetDailyQuestLocked();
        for (size_t i = 0; i < n; ++i) {
            // A quest the stored arrays do not reach yet (the content grew) starts as it
            // would on a first run.
            value[i] = At(storedValue, i, list[i].dailyQuestValue);
            done[i] = At(storedDone, i, list[i].dailyQuestCurrent);
            locked[i] = At(storedLocked, i, list[i].isLocked);
            // A locked quest gathers no progress. With 99 levels it stays locked; with 100 it
            // opens in this pass and starts from 0.
            if (locked[i]) {
                value[i] = 0;
                done[i] = 0;
                if (levels >= kLevelsToUnlock) locked[i] = false;
            }
        }
    } else {
        for (size_t i = 0; i < n; ++i) value[i] = list[i].dailyQuestValue;
        // The first start is itself a login day. The check keeps -1, meaning no quest of type 0,
        // from becoming a huge index.
        if (dailyQuestSort[0] >= 0) value[static_cast<size_t>(dailyQuestSort[0])] = 1;
        for (size_t i = 0; i < n; ++i) {
            done[i] = list[i].dailyQuestCurrent;
            locked[i] = list[i].isLocked;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        title[i] = list[i].dailyQuestTitle;
        const auto& steps = list[i].lstAchievementStep;
        const int64_t s = static_cast<int64_t>(steps.size());
        // The count of claimed steps is also the index of the next one. With 3 steps, 0 to 2
        // select that step and 3 keeps showing the last, index 2. Other counts, or a quest without
        // steps, leave target and reward at 0.
        int64_t step = -1;
        if (done[i] >= 0 && done[i] < s)
            step = done[i];
        else if (s > 0 && done[i] == s)
            step = s - 1;
        if (step >= 0) {
            max[i] = steps[static_cast<size_t>(step)].dailyQuestMaxValue;
            reward[i] = steps[static_cast<size_t>(step)].dailyQuestReward;
        }
    }
    // Titles, targets and rewards come from the content on each pass, so edited content reaches an
    // existing profile; values, claimed steps and locks are what carry over.
    SettingsStore::SetInt(keys::DailyQuestNumber, static_cast<int>(n));
    SettingsArray::SetStringArray(keys::DailyQuestTitle, title);
    SettingsArray::SetIntArray(keys::DailyQuestValue, value);
    SettingsArray::SetIntArray(keys::DailyQuestDone, done);
    SettingsArray::SetIntArray(keys::DailyQuestMaxValue, max);
    SettingsArray::SetIntArray(keys::DailyQuestReward, reward);
    SettingsArray::SetBoolArray(keys::DailyQuestLocked, locked);
}

void GameDataController::InitDailyRewardData(int time) {
    if (!dataDailyRewardNew.loaded) return;  // as the quests: the stored calendar stays
    const auto& days = dataDailyRewardNew.lstEachDayReward;
    const size_t n = days.size();
    int current = 0;
    std::vector<int> claimed;
    // Gives 1 for a claimed day, 0 for the claimable one and -1 for days ahead: current day 2 of 4
    // gives 1, 1, 0, -1. It captures current by reference, so both branches set current before
    // calling it.
    auto firstRun = [&](size_t i) {
        const auto c = static_cast<int64_t>(current);
        const auto at = static_cast<int64_t>(i);
        return at < c ? 1 : at == c ? 0 : -1;
    };
    if (time == 1) {
        current = GetDailyRewardCurrentDay();
        claimed = GetDailyRewardClaimed();
        // Days the stored calendar does not reach yet (the content grew) read as a first
        // run from the current day would have them.
        for (size_t i = claimed.size(); i < n; ++i) claimed.push_back(firstRun(i));
    } else {
        current = dataDailyRewardNew.dailyRewardCurrentDay;
        for (size_t i = 0; i < n; ++i) claimed.push_back(firstRun(i));
    }
    std::vector<int> type(n), diamond(n), hero(n);
    for (size_t i = 0; i < n; ++i) {
        type[i] = static_cast<int>(days[i].dailyRewardType);
        diamond[i] = days[i].dailyRewardDiamond;
        hero[i] = days[i].dailyRewardHero;
    }
    SettingsStore::SetInt(keys::DailyRewardCurrentDay, current);
    SettingsStore::SetInt(keys::DailyRewardMaxDay, static_cast<int>(n));
    SettingsArray::SetIntArray(keys::DailyRewardType, type);
    SettingsArray::SetIntArray(keys::DailyRewardDiamond, diamond);
    SettingsArray::SetIntArray(keys::DailyRewardHero, hero);
    SettingsArray::SetIntArray(keys::DailyRewardClaimed, claimed);
}

// --- day and offline rules -----------------------------------------------------------------

void GameDataController::CheckDailyQuestTime() {
    // Compares the stored day with the present moment. From a stored midnight, 23:59 gives 86340
    // and counts nothing, while the next midnight gives 86400. An absence of several days still
    // adds one login day.
    const int64_t elapsed =
        CheckTimeAction::CaculateTime(GetDailyQuestOldDay(), engine::Clock::Now());
    if (elapsed >= kDaySeconds) {
        SetDailyQuestLoginValue(1);
        // Storing the day rather than the moment puts the next threshold at midnight, not 24 hours
        // after this visit.
        SetDailyQuestOldDay(engine::Clock::Today());
    }
}

// The stored day is not changed here, so the rule can pass again at each return home. That does
// not skip days: once the calendar moves on, the new current day is 0, not 1, and stays put until
// claimed.
void GameDataController::CheckDailyRewardTime() {
    const int64_t elapsed =
        CheckTimeAction::CaculateTime(GetDailyRewardOldDay(), engine::Clock::Today());
    if (elapsed < kDaySeconds) return;
    SettingsStore::SetFloat(keys::claim_daily, 0);
    const int current = GetDailyRewardCurrentDay();
    const std::vector<int> claimed = GetDailyRewardClaimed();
    // The sign is checked before the cast, and a day past the stored list reads as unclaimed, so
    // neither moves the calendar.
    if (current >= 0 && At(claimed, static_cast<size_t>(current), 0) == 1)
        SetDailyRewardCurrentDay(1);
}

void GameDataController::CheckOfflineRewardTime() {
    const int32_t cap = RemoteInt("offline_reward_max_coin_per_day");
    offlineRewardBlockTimeSecs = RemoteInt("offline_reward_time_block_secs");
    diamondPerBlock = RemoteInt("offline_reward_gems_per_block");
    LatestClockSeen();  // a clock moved back later restarts the offline clock from here
    offlineSeconds = CheckTimeAction::CaculateTime(GetOfflineRewardOldDay(), engine::Clock::Now());
    // Only whole blocks pay: with 600-second blocks, 1500 seconds make 2. A block length of 0 pays
    // nothing and must not reach the division.
    const int64_t blocks =
        offlineRewardBlockTimeSecs == 0 ? 0 : offlineSeconds / offlineRewardBlockTimeSecs;
    // In 64 bits: gems per block times a long absence can pass 32 bits before the cap, and
    // even 64 bits when the clock has jumped millennia; such a product saturates.
    int64_t amount = 0;
    // Factors of the same sign overflow upward and of opposite signs downward, which picks the
    // limit to use.
    if (__builtin_mul_overflow(static_cast<int64_t>(diamondPerBlock), blocks, &amount))
        amount = (diamondPerBlock < 0) == (blocks < 0) ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
    // The cap is applied in 64 bits before narrowing: 5000000000 with a cap of 200 stores 200. The
    // result replaces the pending reward, so reckoning again at each return home does not pay the
    // same time twice.
    SetOfflineRewardReward(Narrow(std::min<int64_t>(amount, cap)));
}

}  // namespace leverleap
