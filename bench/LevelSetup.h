#pragma once
// The levels the level benchmarks share: Level 2, the smallest past the tutorial, and the
// largest shipped level, run until the hero stands ready; and the hold button a press goes
// to.

#include <filesystem>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameScenes.h"

namespace leverleap::bench {

/// The level most of the level benchmarks play, and the largest one shipped (the most
/// levers, hazards and gems).
inline constexpr int kSmallLevel = 2;
inline constexpr int kLargestLevel = 49;  // with Levels 31 and 39, 18 levers, hazards and gems

/// How many levels are shipped: Level1.json, Level2.json, ... without a gap.
inline int ShippedLevels() {
    int n = 0;
    while (std::filesystem::exists(std::string(LEVERLEAP_CONTENT_DIR) + "/Level/Level" +
                                   std::to_string(n + 1) + ".json"))
        ++n;
    return n;
}

inline void PrepareLevel(int level = kSmallLevel, const std::string& content = "") {
    engine::Log::logEnabled = false;  // the game's console lines are not what is measured
    engine::Resources::SetRoot(content.empty() ? std::string(LEVERLEAP_CONTENT_DIR) : content);
    RegisterGameScenes();
    engine::SettingsStore::SetInt("Wave", level);
    engine::SettingsStore::SetInt("NEW_PLAYER", 1);
    engine::SettingsStore::SetInt("hint_tutorial", 1);
}

inline void StartLevel(engine::HeadlessRunner& runner, int level = kSmallLevel,
                       const std::string& content = "") {
    PrepareLevel(level, content);
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    runner.StepSeconds(1.5);
}

inline engine::Vec2 TapButton() {
    auto* button = engine::GameObject::Find("TapButton");
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->screenCenter() : engine::Vec2{640, 600};
}

}  // namespace leverleap::bench
