#pragma once
// A headless home scene on a content folder of the test's own (quests, calendar, level
// bounds, hero table and video limits), the store in memory, the event log in a temporary
// folder, and helpers to reach the screen's objects and press them through the real input.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/services/EventLog.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/home/MainController.h"
#include "game/home/MenuScreenController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/ProgressFixture.h"
#include "game/scenes/GameScenes.h"
#include "game/services/TuloRemoteConfig.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {

// Three heroes, the default one last but one.
inline constexpr const char* kHeroes = R"({"dataShop": {"lstPackShop": [
    {"id": 1, "namePack": "Ninja", "typeBuy": 4, "price": 300},
    {"id": 2, "namePack": "Pirate", "typeBuy": 1, "price": 3},
    {"id": 3, "namePack": "Knight", "typeBuy": 0}]}})";
inline constexpr const char* kViewReward =
    R"({"maxViewRewardButtonOnDay": 5, "maxcharacterBuyOnDay": 3, "gemReward": 40, "gemRandom": 250})";
inline constexpr const char* kDataLevel = R"({"maxLevel": 5, "maxIdBg": 24})";

class HomeTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(content.path());
        content.Write("JSON/Achievement.json", kQuests);
        content.Write("JSON/DailyReward.json", kCalendar);
        content.Write("Services.json",
                      R"({"attribution": {"applicationIdentifier": "com.leverleap.game"}})");
        content.Write("Heroes.json", kHeroes);
        content.Write("DataViewReward.json", kViewReward);
        content.Write("DataLevel.json", kDataLevel);
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09"));
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open((events.path() / "events.ndjson").string(), error))
            << error;
        RegisterGameScenes();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        engine::EventLog::Close();
    }

    /// The home scene built and its first frame run.
    MenuScreenController& LoadHome() {
        engine::SceneManager::LoadSceneNow(kMainScreen);
        Step();
        return screen();
    }
    /// A new process on the same profile: a fresh engine, the stored values kept.
    MenuScreenController& RestartHome() {
        const engine::SettingsMap saved = engine::SettingsStore::values();
        engine::ResetRuntime();
        for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
        RegisterGameScenes();
        return LoadHome();
    }
    static MenuScreenController& screen() { return *MenuScreenController::instance; }

    /// The remote value in force before the home scene starts.
    void UseRemote(const std::string& json) {
        engine::Services::SetRemoteConfig(
            std::make_unique<engine::LocalRemoteConfig>(content.Write("server.json", json)));
        TuloRemoteConfig::InitRemoteConfig();
        StepSeconds(engine::LocalRemoteConfig::kLatencySeconds + 0.02);
    }

    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    /// A tap on an interface object: down on one frame, up on the next.
    void Tap(const std::string& path) { TapOn(Object(path), path); }
    /// Closes the pop-ups a start can greet the player with (the day's calendar, the
    /// offline gems), as a player would.
    void CloseStartUpPopups() {
        StepSeconds(0.1);  // they open once the profile has woken
        for (const char* close : {"btnClose", "DailyRewardExitButtonClick"})
            if (engine::GameObject* button = engine::GameObject::Find(close))
                if (auto at = engine::EventSystem::ScreenPointOf(*button)) {
                    PointerDown(*at);
                    Step();
                    PointerUp();
                    Step();
                }
    }
    void PressEscape() {
        Key(engine::KeyCode::Escape, true);
        Step();
        Key(engine::KeyCode::Escape, false);
        Step();
    }
    /// Plays of a clip recorded by the null sound device.
    static int Plays(const std::string& clip) {
        int count = 0;
        if (auto* device = engine::Audio::nullDevice())
            for (const auto& play : device->plays())
                if (play.clip == clip) ++count;
        return count;
    }
    /// Event-log lines of the analytics sink with this event name.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        engine::EventLog::Flush();
        std::ifstream in(events.path() / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.value("sink", "") == "analytics" &&
                json.value("event", "") == name)
                found.push_back(json);
        }
        return found;
    }

    TempDir content;
    TempDir events;
};

}  // namespace leverleap::testing
