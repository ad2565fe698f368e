/*
 * Registers the game's own content first, then pairs each test scene's name with the function that
 * builds it, so the scene manager can find either kind by name.
 */
#include "testscenes/TestScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/GameContent.h"
#include "testscenes/EngineTestScene.h"
#include "testscenes/HeroesTestScene.h"
#include "testscenes/RewardPanelsTestScene.h"

namespace leverleap {

void RegisterTestScenes() {
    RegisterGameContent();
    engine::SceneManager::RegisterBuilder(kEngineTestScene, BuildEngineTestScene);
    engine::SceneManager::RegisterBuilder(kHeroesTestScene, BuildHeroesTestScene);
    engine::SceneManager::RegisterBuilder(kRewardPanelsTestScene, BuildRewardPanelsTestScene);
}

}  // namespace leverleap
