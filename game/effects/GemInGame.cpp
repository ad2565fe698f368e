#include "game/effects/GemInGame.h"

#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/core/Required.h"
#include "game/core/Tags.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/UserProperties.h"

namespace leverleap {

using namespace engine;

void GemInGame::Start() {
    diamondMultiple *= GameDataController::dataController->GetGemStart();
    if (!imgCoin)
        if (UIGameController* ui = Required<UIGameController>(*this)) imgCoin = ui->imgCoin;
}

Vec3 GemInGame::FlightTarget() const {
    Camera* camera = Camera::main();
    GameObject* icon = imgCoin.get();
    if (icon && !icon->GetComponent<RectTransform>()) return icon->transform().position();
    std::optional<Vec2> screen;
    if (icon) screen = EventSystem::ScreenPointOf(*icon);
    if (!screen)
        screen = Vec2{static_cast<float>(Screen::width) * 0.08f,
                      static_cast<float>(Screen::height) * 0.08f};
    if (!camera) return transform().position();
    const Vec3 world = camera->ScreenToWorldPoint({screen->x, screen->y, 0});
    return {world.x, world.y, transform().position().z};
}

void GemInGame::OnTriggerEnter2D(Collider2D& other) {
    if (taken || !other.gameObject().CompareTag(tags::Player)) return;
    // The flight takes half a second with the gem still in the hero's way: without this
    // the hero could take it again, paid twice and its sparkle destroyed twice.
    taken = true;
    for (Collider2D* own : gameObject().GetComponents<Collider2D>()) own->SetEnabled(false);

    if (GameObject* sparkle = particleGem.get()) {
        sparkle->SetActive(true);
        sparkle->transform().SetParent(nullptr, true);
    }
    // Out of the level's content: a finisher hides the map, which must not take a gem still
    // on its way to the counter with it.
    transform().SetParent(nullptr, true);
    const Vec3 to = FlightTarget();
    Ref<GameObject> self = gameObject();
    Ref<GameObject> sparkle = particleGem;
    tween::Move(transform(), {to.x, to.y - 0.2f, to.z}, 0.5f).OnComplete([self, sparkle] {
        if (self) self->SetActive(false);
        if (sparkle) Destroy(*sparkle);
    });
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowAudioCoin();

    GameDataController& store = *GameDataController::dataController;
    const int payout = Payout();
    store.AddGems(payout);
    store.SetInGameGem(payout);
    UserProperties::SetInGameGem();
    if (UIGameController* ui = Required<UIGameController>(*this)) {
        ui->ShowGems();
        ui->GemTaken(transform().position(), payout);
    }
}

}  // namespace leverleap
