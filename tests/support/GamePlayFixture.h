#pragma once
// A headless level scene: the shipped content (or a content folder of the test's own), the
// store in memory, the event log in a temporary folder, and helpers to reach the level's
// objects and to press the hold button through the real input path.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/EventLog.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/hero/DiePlayer.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/level/ShotTable.h"
#include "game/level/TriggerLever.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"
#include "game/scenes/GameScenes.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/tutorial/LastShotPath.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {

class GamePlayTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
        // Midday on a fixed date, run with the simulated time: no level test depends on the
        // machine's clock, nor crosses midnight and with it the daily quests' day.
        engine::Clock::SetNow({2026, 12, 23, 14, 5, 9, 0});
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open((dir.path() / "events.ndjson").string(), error))
            << error;
        RegisterGameScenes();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        engine::EventLog::Close();
    }

    /// A returning player on a wave past the tutorial: the arrow swings freely and a
    /// release always drops the weight.
    static void PastTheTutorial(int wave = 2) {
        engine::SettingsStore::SetInt(keys::Wave, wave);
        engine::SettingsStore::SetInt(keys::NEW_PLAYER, 1);
        engine::SettingsStore::SetInt(keys::hint_tutorial, 1);
    }
    /// Loads the level scene and runs until the hero stands on the first lever, ready.
    void LoadLevel() {
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        StepSeconds(1.5);
    }
    /// Plays from a copy of the shipped content whose table of the levels' shots holds only
    /// the first `levels` levels, so that a server's launch coefficients that break a later
    /// level can be judged winnable (and be in force) for a test. Returns the copy's folder.
    std::filesystem::path UseShotTableOfTheFirst(int levels);
    Game& game() { return *Game::instance; }
    Player& player() { return *Player::instance; }
    TriggerLever& foot() { return *player().leftFoot; }
    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    /// The landing part of lever unit n of the loaded layout.
    static engine::GameObject& LandPart(int unit) {
        return Object("Map/" + LayoutName() + "/LeverUnit" + std::to_string(unit) + "/Lever/Land");
    }
    static std::string LayoutName() {
        return "Level" + std::to_string(engine::SettingsStore::GetInt(keys::Wave, 1));
    }
    /// Presses (or releases) the hold button the way a finger does.
    void Hold() {
        auto at = engine::EventSystem::ScreenPointOf(Object("Canvas/TapButton"));
        ASSERT_TRUE(at.has_value());
        PointerDown(*at);
        Step();
    }
    void Release() {
        PointerUp();
        Step();
    }
    /// How many event-log lines name this event.
    int EventCount(const std::string& name) const;

    TempDir dir;
};

inline std::filesystem::path GamePlayTest::UseShotTableOfTheFirst(int levels) {
    const std::filesystem::path content = dir.path() / "content";
    if (!std::filesystem::exists(content))
        std::filesystem::copy(LEVERLEAP_TEST_CONTENT_DIR, content,
                              std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    std::string error;
    auto table = ShotTable::Load(&error);
    if (!table) throw std::runtime_error(error);
    for (ShotTableScreen& screen : table->screens)
        screen.levels.resize(std::min(screen.levels.size(), static_cast<size_t>(levels)));
    std::ofstream(content / "LevelShots.json") << table->ToJson().dump();
    engine::Resources::SetRoot(content);
    return content;
}

inline int GamePlayTest::EventCount(const std::string& name) const {
    std::string error;
    engine::EventLog::Flush();
    auto text = engine::ReadTextFile(dir.path() / "events.ndjson", &error);
    if (!text) return 0;
    int count = 0;
    const std::string needle = "\"" + name + "\"";
    for (size_t at = text->find(needle); at != std::string::npos; at = text->find(needle, at + 1))
        ++count;
    return count;
}

}  // namespace leverleap::testing
