#pragma once
// Wakes the progress store on content written by a fuzz target, twice: the first run builds
// the profile from the content, the second reads it back as a later start-up would (with a
// clock a day and a half on, so the day rules fire). Whatever the content holds, the store
// must keep its arrays in step with it and never index past them.

#include <string_view>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/profile/GameDataController.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap::fuzz {

inline void CheckArrays(const GameDataController& store) {
    const size_t quests = store.dataAchievementNew.lstAchievement.size();
    const size_t days = store.dataDailyRewardNew.lstEachDayReward.size();
    using engine::SettingsArray;
    if (SettingsArray::GetIntArray("Daily Quest Value").size() != quests ||
        SettingsArray::GetIntArray("Daily Quest Max Value").size() != quests ||
        SettingsArray::GetBoolArray("Daily Quest Locked").size() != quests ||
        SettingsArray::GetStringArray("Daily Quest Title").size() != quests ||
        SettingsArray::GetIntArray("Daily Reward Type").size() != days ||
        SettingsArray::GetIntArray("Daily Reward Claimed").size() < days)
        Broken();
}

inline void WakeTwice() {
    for (const char* clock : {"2026-12-23T14:05:09", "2026-12-25T02:00:00"}) {
        const engine::SettingsMap saved = engine::SettingsStore::values();
        {
            engine::HeadlessRunner runner;  // a fresh engine: a new process on the profile
            for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
            engine::Clock::SetNow(*engine::DateTime::Parse(clock));
            GameDataController& store =
                GameDataController::CreateOrWake(engine::SceneManager::GetActiveScene());
            runner.Step(3);  // the first frame's day and offline rules, the pop-up timers
            CheckArrays(store);
            // What the reward panels do with the content: advance the calendar, claim steps.
            store.SetDailyRewardCurrentDay(1);
            store.SetDailyQuestLoginValue(1);
            store.SetDailyQuestPointValue(1);
            store.SetDailyQuestDieValue(1);
            store.SetDailyQuestHeroValue(1);
            std::vector<int> done = store.GetDailyQuestCurrent();
            for (int& d : done) ++d;
            store.SetDailyQuestCurrent(done);
            runner.Step();
        }
    }
    engine::SettingsStore::Reset();
}

}  // namespace leverleap::fuzz
