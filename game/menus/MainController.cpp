/*
 * Keeps one object with the rewarded-video broker alive across scene loads: CreateIfMissing
 * returns the live holder or builds one, and Awake registers it and starts the broker.
 */
#include "game/menus/MainController.h"

#include "engine/core/GameObject.h"
#include "game/services/AdMobInitScript.h"
#include "game/services/VideoRewards.h"

namespace leverleap {

using namespace engine;

void MainController::Awake() {
    instance = this;
    DontDestroyOnLoad(gameObject());
    if (!adsController) adsController = gameObject().GetComponent<VideoRewards>();
    Init();
}

void MainController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainController::Init() {
    if (VideoRewards* ads = adsController.get()) ads->InitRewardVideo();
}

MainController& MainController::CreateIfMissing(Scene& scene) {
    if (MainController* alive = instance.get()) return *alive;
    GameObject& holder = scene.CreateObject("MainController");
    holder.AddComponent<AdMobInitScript>();
    // Added ahead of MainController, whose Awake looks for the broker on this same object.
    holder.AddComponent<VideoRewards>();
    return holder.AddComponent<MainController>();
}

}  // namespace leverleap
