#include "game/scenes/MainScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/progress/GameDataController.h"
#include "game/services/AppflyerInit.h"
#include "game/services/CrashlyticsInit.h"
#include "game/services/FacebookManager.h"
#include "game/services/LocalPushManager.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap {

using engine::Scene;

// The home scene holds only its camera and canvas so far; the home screen fills it in.
void BuildMainScreen(Scene& scene) {
    GameDataController::CreateOrWake(scene);  // first: the home screen reads the profile
    // The tuning values' defaults are there for every reader, whichever starts first: a read
    // registers them when the wrapper has not yet.
    scene.CreateObject("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
    scene.CreateObject("LogEventFireBase").AddComponent<LogEventFireBase>();
    // The outside services start with the home scene.
    scene.CreateObject("AppflyerInit").AddComponent<AppflyerInit>();
    scene.CreateObject("CrashlyticsInit").AddComponent<CrashlyticsInit>();
    scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
    scene.CreateObject("LocalPushManager").AddComponent<LocalPushManager>();
    scene.CreateObject("Main Camera").tag = "MainCamera";
    scene.CreateObject("Canvas");
}

}  // namespace leverleap
