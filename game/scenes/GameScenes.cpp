#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/progress/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/scenes/EngineTestScene.h"

namespace leverleap {

using engine::Scene;

// Both scenes hold only their camera and canvas so far; the home screen and the level
// fill them in.
static void BuildMainScreen(Scene& scene) {
    GameDataController::CreateOrWake(scene);  // first: the home screen reads the profile
    // The tuning values' defaults are there for every reader, whichever starts first: a read
    // registers them when the wrapper has not yet.
    scene.CreateObject("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
    scene.CreateObject("LogEventFireBase").AddComponent<LogEventFireBase>();
    scene.CreateObject("Main Camera").tag = "MainCamera";
    scene.CreateObject("Canvas");
}

static void BuildGamePlayScreen(Scene& scene) {
    scene.CreateObject("Main Camera").tag = "MainCamera";
    scene.CreateObject("Canvas");
}

void RegisterGameScenes() {
    engine::SceneManager::RegisterBuilder(kMainScreen, BuildMainScreen);
    engine::SceneManager::RegisterBuilder(kGamePlayScreen, BuildGamePlayScreen);
    engine::SceneManager::RegisterBuilder(kEngineTestScene, BuildEngineTestScene);
}

}  // namespace leverleap
