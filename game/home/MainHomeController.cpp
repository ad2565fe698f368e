#include "game/home/MainHomeController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"

namespace leverleap {

void MainHomeController::Awake() {
    engine::Application::targetFrameRate = 100;
    if (!MainController::instance) MainController::Instantiate(gameObject().scene());
}

void MainHomeController::Start() {
    Init();
}

void MainHomeController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainHomeController::Init() {
    instance = this;
    // A level left paused (or a video closed early) may have held every sound.
    engine::AudioListener::pause = false;
    if (ShopMainHomeController* shop = shopMainHomeController.get()) shop->Init();
}

}  // namespace leverleap
