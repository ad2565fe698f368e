#pragma once
// A headless scene with a small quest and calendar content of its own, a pinned clock, the
// store in memory, and the store object woken on demand.

#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/GameDataController.h"
#include "game/services/TuloRemoteConfig.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {

// Login days, levels, heroes and a locked quest counting videos (type 4); no quest counts
// deaths (type 2).
inline constexpr const char* kQuests = R"({"lstAchievement": [
    {"type": 0, "dailyQuestTitle": "Log in {0:day;days}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 1, "dailyQuestReward": 10},
        {"dailyQuestMaxValue": 3, "dailyQuestReward": 20},
        {"dailyQuestMaxValue": 7, "dailyQuestReward": 50}]},
    {"type": 1, "dailyQuestTitle": "Pass {0:level;levels}", "dailyQuestValue": 2,
     "dailyQuestCurrent": 1, "lstAchievementStep": [
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 10},
        {"dailyQuestMaxValue": 10, "dailyQuestReward": 20},
        {"dailyQuestMaxValue": 25, "dailyQuestReward": 40}]},
    {"type": 3, "dailyQuestTitle": "Collect {0:hero;heroes}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 2, "dailyQuestReward": 20},
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 50},
        {"dailyQuestMaxValue": 9, "dailyQuestReward": 90}]},
    {"type": 4, "dailyQuestTitle": "Watch {0:video;videos}", "isLocked": true,
     "dailyQuestValue": 3, "lstAchievementStep": [
        {"dailyQuestMaxValue": 1, "dailyQuestReward": 10},
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 30},
        {"dailyQuestMaxValue": 10, "dailyQuestReward": 60}]}]})";

inline constexpr const char* kCalendar = R"({"dailyRewardCurrentDay": 0, "lstEachDayReward": [
    {"day": 1, "dailyRewardType": 0, "dailyRewardDiamond": 20},
    {"day": 2, "dailyRewardType": 1, "dailyRewardHero": 7},
    {"day": 3, "dailyRewardType": 0, "dailyRewardDiamond": 50},
    {"day": 4, "dailyRewardType": 1, "dailyRewardHero": 12}]})";

class ProgressTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(content.path());
        content.Write("JSON/Achievement.json", kQuests);
        content.Write("JSON/DailyReward.json", kCalendar);
        content.Write("Services.json", "{}");  // the home scene starts the outside services
        SetClock("2026-12-23T14:05:09");
    }
    void TearDown() override { HeadlessTest::TearDown(); }

    static engine::DateTime At(const char* text) { return *engine::DateTime::Parse(text); }
    static void SetClock(const char* text) { engine::Clock::SetNow(At(text)); }

    /// Makes the store object (or wakes the one there is) and runs its first frame.
    GameDataController& Wake() {
        GameDataController& store = GameDataController::CreateOrWake(scene());
        Step();
        return store;
    }
    /// A new process on the same profile: a fresh engine, the stored values kept.
    GameDataController& Restart(const char* clock) {
        const engine::SettingsMap saved = engine::SettingsStore::values();
        engine::ResetRuntime();
        for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
        SetClock(clock);
        return Wake();
    }

    TempDir content;
};

}  // namespace leverleap::testing
