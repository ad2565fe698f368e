#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/EngineTestScene.h"
#include "game/scenes/GamePlayScreen.h"
#include "game/scenes/HeroesTestScene.h"
#include "game/scenes/MainScreen.h"
#include "game/scenes/RewardPanelsTestScene.h"

namespace leverleap {

void RegisterGameScenes() {
    engine::SceneManager::RegisterBuilder(kMainScreen, BuildMainScreen);
    engine::SceneManager::RegisterBuilder(kGamePlayScreen, BuildGamePlayScreen);
    engine::SceneManager::RegisterBuilder(kEngineTestScene, BuildEngineTestScene);
    engine::SceneManager::RegisterBuilder(kHeroesTestScene, BuildHeroesTestScene);
    engine::SceneManager::RegisterBuilder(kRewardPanelsTestScene, BuildRewardPanelsTestScene);
}

}  // namespace leverleap
