/*
 * Moves the camera along the level and shifts the scenery with it. CameraMove first lets
 * CheckBackGround extend the layers toward the goal, then hides one camera part and starts the
 * tweens; CameraMoveInstantly shifts everything by the same amount.
 */
#include "game/world/BackGroundMove.h"
#include "game/core/Required.h"

#include <vector>

#include <cmath>

#include "engine/render/KeptLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/Helper.h"

namespace leverleap {

using namespace engine;

void BackGroundMove::Start() {
    if (!instance) instance = this;
    // Each layer moves as one while the view travels: the renderer keeps it drawn.
    for (Ref<GameObject>* layer : {&staticLayer, &layer0, &layer1, &layer2, &grass})
        if (*layer && !(*layer)->GetComponent<KeptLayer>()) (*layer)->AddComponent<KeptLayer>();
}

// Only the registered object clears the slot, so destroying a second one leaves the first in
// place.
void BackGroundMove::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float BackGroundMove::TileWidth(const Transform& tile) {
    if (auto* own = tile.gameObject().GetComponent<SpriteRenderer>()) return own->bounds().size.x;
    if (auto* inner = tile.gameObject().GetComponentInChildren<SpriteRenderer>(true))
        return inner->bounds().size.x;
    return 0;
}

void BackGroundMove::HideCameraChildFor(float seconds) {
    if (!cameraTransform) return;
    GameObject* hidden = Required(*this, hiddenOnTravel, "part hidden on travel");
    if (!hidden) return;
    hidden->SetActive(false);
    // The routine holds its own Ref and tests it, as the object may be gone when the time is up.
    Ref<GameObject> shown = hidden;
    StartRoutine(Helper::StartAction(
        [shown] {
            if (shown) shown->SetActive(true);
        },
        seconds));
}

// Both arguments must describe one move: the camera and backdrop go to distance, while the times,
// the layers and the tile check use dis.
void BackGroundMove::CameraMove(float distance, float dis) {
    if (!cameraTransform || camSpeed <= 0) return;
    // A travel back to the left has a duration too: the length of the way counts.
    const float seconds = std::fabs(dis) / (camSpeed * 1.2f);
    // With dis 7.2 and camSpeed 6 the camera takes 1 second and the layers 1.2.
    const float layerSeconds = std::fabs(dis) / camSpeed;
    // Must come before the tweens, because it adds dis to the camera's present x.
    CheckBackGround(dis);
    HideCameraChildFor(seconds);
    tween::MoveX(*cameraTransform, distance, seconds);
    if (staticLayer) tween::MoveX(staticLayer->transform(), distance, seconds);
    auto drift = [&](Ref<GameObject>& layer, float factor) {
        if (!layer) return;
        Transform& t = layer->transform();
        // With dis 7.2, camSpeed 6 and factor 4.5 the layer goes 5.4 the camera's way, so it seems
        // to slide back by 1.8.
        tween::MoveX(t, t.position().x + dis / camSpeed * factor, layerSeconds);
    };
    drift(layer0, speedLayer0);
    drift(layer1, speedLayer1);
    drift(layer2, speedLayer2);
    drift(grass, speedLayer2);
}

void BackGroundMove::CameraMoveInstantly(float /*distance*/, float dis) {
    if (!cameraTransform || camSpeed <= 0) return;
    HideCameraChildFor(std::fabs(dis) / (camSpeed * 1.2f));
    tween::MoveX(*cameraTransform, cameraTransform->position().x + dis, 0.01f);
    for (Ref<GameObject>* layer : {&staticLayer, &layer0, &layer1, &layer2, &grass})
        if (*layer) {
            Transform& t = (*layer)->transform();
            tween::MoveX(t, t.position().x + dis, 0.01f);
        }
}

// Tiles at 0, 10 and 20, each 10 wide, with a target of 21: the third lies left of it, so the
// first goes to 30.
void BackGroundMove::CheckBackGround(float dis) {
    if (!cameraTransform) return;
    const float target = cameraTransform->position().x + dis;
    for (Ref<GameObject>* layer : {&layer2, &layer1, &layer0, &grass}) {
        if (!*layer) continue;
        // The tiles in left-to-right order: the layer's children, turned as a ring.
        const std::vector<Transform*>& tiles = (*layer)->transform().children();
        if (tiles.size() < 3) continue;
        Transform* first = tiles[0];
        Transform* third = tiles[2];
        if (third->position().x >= target) continue;
        const Vec3 at = first->position();
        first->SetPosition({third->position().x + TileWidth(*third), at.y, at.z});
        // Keeps child order equal to left-to-right order, which the next check depends on.
        first->SetAsLastSibling();
    }
}

}  // namespace leverleap
