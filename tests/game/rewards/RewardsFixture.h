#pragma once
// A headless scene for the reward panels: the progress store on a small quest and calendar
// content, a canvas to build the panels under, and the event log read back.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/services/EventLog.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/profile/ProgressFixture.h"
#include "game/profile/StoredKeys.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/OfflineRewardController.h"

namespace leverleap::testing {

class RewardsTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open(events / "events.ndjson", error)) << error;
    }
    void TearDown() override {
        ProgressTest::TearDown();
        engine::EventLog::Close();
    }

    engine::Transform& Canvas() {
        if (!m_canvas) {
            auto& object = Make("Canvas");
            object.AddComponent<engine::Canvas>();
            m_canvas = &object.transform();
        }
        return *m_canvas;
    }

    /// A new process on the same profile; the canvas is made again.
    GameDataController& RestartAt(const char* clock) {
        m_canvas = nullptr;
        GameDataController& store = Restart(clock);
        std::string error;
        if (!engine::EventLog::isOpen()) engine::EventLog::Open(events / "events.ndjson", error);
        return store;
    }

    /// A new process on the same profile with nothing built yet: the caller builds its
    /// scene.
    void NewProcess(const char* clock) {
        m_canvas = nullptr;
        const engine::SettingsMap saved = engine::SettingsStore::values();
        engine::ResetRuntime();
        for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
        SetClock(clock);
        std::string error;
        if (!engine::EventLog::isOpen()) engine::EventLog::Open(events / "events.ndjson", error);
    }

    /// The analytics sink's events of one name, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        engine::EventLog::Flush();
        std::ifstream in(events / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["sink"] == "analytics" && json.value("event", "") == name)
                found.push_back(json["params"]);
        }
        return found;
    }

    static engine::GameObject& Object(engine::Component& c) { return c.gameObject(); }
    static bool Shown(const engine::Component* c) {
        return c && c->gameObject().activeInHierarchy();
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static int Diamond() { return engine::SettingsStore::GetInt(keys::DIAMOND); }

    TempDir events;

private:
    engine::Transform* m_canvas = nullptr;
};

}  // namespace leverleap::testing
