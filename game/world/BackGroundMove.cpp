#include "game/world/BackGroundMove.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/Helper.h"

namespace leverleap {

void BackGroundMove::Start() {
    if (!instance) instance = this;
}

void BackGroundMove::CameraMove(float distance, float dis) {
    if (!cameraTransform) return;
    // A travel back to the left has a duration too: the length of the way counts.
    const float seconds = std::fabs(dis) / (camSpeed * 1.2f);
    if (engine::Transform* first = cameraTransform->GetChild(0)) {
        first->gameObject().SetActive(false);
        engine::Ref<engine::GameObject> shown = first->gameObject();
        StartRoutine(Helper::StartAction(
            [shown] {
                if (shown) shown->SetActive(true);
            },
            seconds));
    }
    engine::tween::MoveX(*cameraTransform, distance, seconds);
    if (staticLayer) engine::tween::MoveX(staticLayer->transform(), distance, seconds);
}

void BackGroundMove::CameraMoveInstantly(float /*distance*/, float dis) {
    if (!cameraTransform) return;
    if (engine::Transform* first = cameraTransform->GetChild(0)) {
        first->gameObject().SetActive(false);
        engine::Ref<engine::GameObject> shown = first->gameObject();
        StartRoutine(Helper::StartAction(
            [shown] {
                if (shown) shown->SetActive(true);
            },
            std::fabs(dis) / (camSpeed * 1.2f)));
    }
    engine::tween::MoveX(*cameraTransform, cameraTransform->position().x + dis, 0.01f);
    if (staticLayer)
        engine::tween::MoveX(staticLayer->transform(), staticLayer->transform().position().x + dis,
                             0.01f);
}

}  // namespace leverleap
