/*
 * Empties the shared context on engine unloads, through one listener registered at construction.
 */
#include "game/core/SceneContext.h"

#include "engine/core/SceneManager.h"

namespace leverleap {

SceneContext::SceneContext() {
    // The listener captures this, so the context must stay at its address.
    engine::SceneManager::AddUnloadListener([this](engine::SceneManager::Unloaded what) {
        if (what == engine::SceneManager::Unloaded::Everything)
            ClearAll();
        else
            ClearScene();
    });
}

void SceneContext::ClearScene() {
    hooks = {};
    parts = {};
}

void SceneContext::ClearAll() {
    ClearScene();
    kept = {};
    run = {};
}

}  // namespace leverleap
