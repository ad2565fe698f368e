#pragma once
// The level the level benchmarks share: a level of the shipped content past the tutorial,
// run until the hero stands ready, and the hold button a press goes to.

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

inline void PrepareLevel() {
    engine::Log::logEnabled = false;  // the game's console lines are not what is measured
    engine::Resources::SetRoot(LEVERLEAP_CONTENT_DIR);
    RegisterGameScenes();
    engine::SettingsStore::SetInt("Wave", 2);
    engine::SettingsStore::SetInt("NEW_PLAYER", 1);
    engine::SettingsStore::SetInt("hint_tutorial", 1);
}

inline void StartLevel(engine::HeadlessRunner& runner) {
    PrepareLevel();
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    runner.StepSeconds(1.5);
}

inline engine::Vec2 TapButton() {
    auto* button = engine::GameObject::Find("TapButton");
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->screenCenter() : engine::Vec2{640, 600};
}

}  // namespace leverleap::bench
