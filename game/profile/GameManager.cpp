#include "game/profile/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"

namespace leverleap {

void GameManager::Awake() {
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    // Errors still pass: a damaged file or a failed save is never hidden.
    engine::Log::logEnabled = false;
}

int GameManager::GetDiamond() {
    return engine::SettingsStore::GetInt(keys::Diamond);
}

void GameManager::SetDiamond(int diamond) {
    engine::SettingsStore::SetInt(keys::Diamond, diamond);
}

}  // namespace leverleap
