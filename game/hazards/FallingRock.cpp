#include "game/hazards/FallingRock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Tags.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

void FallingRock::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(tags::Player)) return;
    if (GameDataController* store = GameDataController::dataController.get())
        store->AddGems(gemPerCoin);
    engine::Log::Debug("Pick a Coin!");
    // The pick-up is gone for good: a second contact in the same step must not pay again.
    SetEnabled(false);
    engine::Destroy(gameObject());
}

}  // namespace leverleap
