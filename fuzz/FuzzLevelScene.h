#pragma once
// A layout the reader accepts is built into the level scene and played: the hero hops onto
// the first lever, a press charges the weight, a release launches him, whatever the
// layout's sizes and places within their ranges.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "fuzz/FuzzSupport.h"
#include "game/level/LevelLayout.h"
#include "game/profile/GameDataController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/TuloRemoteConfig.h"

// The fuzz build names the shipped content folder; the regression suite replays with its own.
#ifndef LEVERLEAP_FUZZ_CONTENT_DIR
#define LEVERLEAP_FUZZ_CONTENT_DIR LEVERLEAP_TEST_CONTENT_DIR
#endif

namespace leverleap::fuzz {

inline int FuzzLevelScene(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const bool shipped = [] {
        // The shipped content around the layout under test.
        fs::copy(LEVERLEAP_FUZZ_CONTENT_DIR, ContentRoot(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return true;
    }();
    (void)shipped;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = engine::ParseJson(text);
    if (!json || !ReadLevelDef(*json)) return 0;  // refusals are the level target's
    WriteResource("Level/Level1", text);
    {
        engine::HeadlessRunner runner;
        RegisterGameScenes();
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        runner.StepSeconds(2.0);
        // An accepted layout is a level to play: its map and its hold button are there.
        engine::GameObject* button = engine::GameObject::Find("Canvas/TapButton");
        if (!button || !engine::GameObject::Find("Map/Level1")) Broken();
        if (auto at = engine::EventSystem::ScreenPointOf(*button)) {
            engine::Input::QueuePointerDown(*at);
            runner.StepSeconds(1.5);
            engine::Input::QueuePointerUp();
        }
        runner.StepSeconds(4.0);
    }
    engine::SettingsStore::Reset();
    return 0;
}

}  // namespace leverleap::fuzz
