/*
 * Puts content registration ahead of the scene builders, so a builder that asks for a skeleton by
 * name finds it registered.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/home/MainScreen.h"
#include "game/level/GamePlayScreen.h"
#include "game/scenes/GameContent.h"

namespace leverleap {

void RegisterGameScenes() {
    RegisterGameContent();
    engine::SceneManager::RegisterBuilder(kMainScreen, BuildMainScreen);
    engine::SceneManager::RegisterBuilder(kGamePlayScreen, BuildGamePlayScreen);
}

}  // namespace leverleap
