#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/heroes/HeroesTestScene.h"
#include "game/home/MainScreen.h"
#include "game/level/GamePlayScreen.h"
#include "game/rewards/RewardPanelsTestScene.h"
#include "game/scenes/EngineTestScene.h"

namespace leverleap {

void RegisterGameScenes() {
    engine::SceneManager::RegisterBuilder(kMainScreen, BuildMainScreen);
    engine::SceneManager::RegisterBuilder(kGamePlayScreen, BuildGamePlayScreen);
    engine::SceneManager::RegisterBuilder(kEngineTestScene, BuildEngineTestScene);
    engine::SceneManager::RegisterBuilder(kHeroesTestScene, BuildHeroesTestScene);
    engine::SceneManager::RegisterBuilder(kRewardPanelsTestScene, BuildRewardPanelsTestScene);
}

}  // namespace leverleap
