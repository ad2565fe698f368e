/*
 * Steps the strip through drag, glide and rest from Update. A drag's first frame calls Nodance,
 * its release calls SnapToNearest, StepSnap then moves the content, and Dance is tried on frames
 * at rest. checkDance bars dancing until WatchForStop or the end of a glide clears it, while Dance
 * and Nodance each reset the flag that keeps the other from repeating. Dance measures in world
 * units, the glide in interface units.
 */
#include "game/heroes/ConveyorController.h"

#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Helper.h"
#include "game/heroes/ItemShop.h"

namespace leverleap {

using namespace engine;

namespace {

SkeletonGraphic* Figure(Transform& card) {
    const ItemShop* shop = card.gameObject().GetComponent<ItemShop>();
    return shop ? shop->iconPack.get() : nullptr;
}

}  // namespace

// Measures the pivot, not the centre, because a hero figure stands at its pivot. A figure whose
// rectangle starts at 440 and is 380 wide with pivot 200/380 gives (440 + 200) / 100 = 6.4.
float ConveyorController::WorldX(const Transform& t) {
    if (const auto* rect = t.gameObject().GetComponent<RectTransform>()) {
        const Rect r = rect->canvasRect();
        return (r.x + r.width * rect->pivot.x) / kUnitsPerWorldUnit;
    }
    return t.position().x;
}

void ConveyorController::Awake() {
    if (!instance) instance = this;
}

void ConveyorController::OnDestroy() {
    // A second belt that never became the instance must not unregister the live one when it goes.
    if (instance == this) instance = nullptr;
}

void ConveyorController::Update() {
    // The start of a drag on the strip.
    const bool dragging = shopScrollRect && shopScrollRect->isDragging();
    if (dragging && !m_wasDragging) {
        m_snapping = false;
        Nodance();
    }
    // StepSnap below takes the glide's first step in this same frame. m_wasDragging is written
    // only after both tests, or neither the start nor the release would be noticed.
    if (!dragging && m_wasDragging) SnapToNearest();
    m_wasDragging = dragging;
    if (m_snapping) StepSnap();

    // Nobody dances while the finger or the glide still moves the belt, however slowly.
    if (!checkDance && !dragging && !m_snapping) Dance();
    if (isRandomMove) Conveyor();
}

void ConveyorController::Dance() {
    Transform* cards = content.get();
    Transform* light = posLighting.get();
    if (!cards || !light) return;
    const float lightX = WorldX(*light);
    for (Transform* card : cards->children()) {
        SkeletonGraphic* figure = Figure(*card);
        // Once check is set the remaining cards are passed over, so the first hero within reach in
        // strip order wins and later calls change nothing until check is cleared.
        if (!figure || check) continue;
        // The reach is 50 interface units: with the light at 6.4, a hero at 6.1 dances and one at
        // 5.8 does not.
        if (std::fabs(WorldX(figure->transform()) - lightX) >= 0.5f) continue;
        OnLighting();
        const ItemShop* shop = card->gameObject().GetComponent<ItemShop>();
        figure->SetAnimation(0, shop ? AnimationName(shop->infoPack.nameAnim) : "action5", true);
        checkNodance = false;
        check = true;
    }
}

void ConveyorController::Conveyor() {
    Transform* cards = content.get();
    Transform* first = cards && !cards->children().empty() ? cards->children().front() : nullptr;
    if (first) {
        Vec3 p = transform().position();
        transform().SetPosition({first->position().x, p.y, p.z});
    }
    StartRoutine(Helper::StartAction([this] { isRandomMove = false; }, 1.5f));
}

void ConveyorController::SnapToNearest() {
    Transform* cards = content.get();
    Transform* light = posLighting.get();
    RectTransform* strip = scollView.get();
    if (!cards || !light || !strip) return;
    const float lightX = WorldX(*light) * kUnitsPerWorldUnit;
    const float speed = shopScrollRect ? shopScrollRect->velocity.x : 0;
    float best = 0;
    bool found = false;
    for (Transform* card : cards->children()) {
        SkeletonGraphic* figure = Figure(*card);
        if (!figure || !card->gameObject().activeInHierarchy()) continue;
        // How far the figure would still be from the light after the look-ahead. With the light at
        // 640, a figure at 700 and a speed of -200, the look-ahead is -30 and the offset 640 - 670
        // = -30.
        const float offset =
            lightX - (WorldX(figure->transform()) * kUnitsPerWorldUnit + speed * flickLookAhead);
        if (!found || std::fabs(offset) < std::fabs(best)) best = offset;
        found = true;
    }
    if (!found) return;
    if (shopScrollRect) shopScrollRect->StopMovement();
    // A hero that danced while the belt crept under the finger stops; the one the belt
    // settles on dances when it is still.
    for (Transform* card : cards->children())
        if (SkeletonGraphic* figure = Figure(*card)) figure->SetAnimation(0, "idle3", true);
    if (check) OffLighting();
    check = false;
    // The offset was taken at the flick's look-ahead; the glide starts from here.
    m_snapFrom = strip->anchoredPosition().x;
    // Adding the look-ahead back makes the move cover the figure's whole present distance: -30 -
    // 30 = -60 takes the figure from 700 to 640.
    m_snapTo = m_snapFrom + best + speed * flickLookAhead;
    m_snapElapsed = 0;
    m_snapping = true;
}

void ConveyorController::StepSnap() {
    RectTransform* strip = scollView.get();
    if (!strip) {
        m_snapping = false;
        return;
    }
    // Repeated on each step so that the scroll view's own motion does not work against the glide.
    if (shopScrollRect) shopScrollRect->StopMovement();
    m_snapElapsed += Time::deltaTime;
    // Capped at 1, so a long frame cannot overshoot; a snapSeconds of zero or less lands at once.
    // After 0.15 of 0.3 s, t is 0.5 and eased is already 0.875.
    const float t = snapSeconds <= 0 ? 1 : std::min(1.0f, m_snapElapsed / snapSeconds);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic: quick, then settling
    const Vec2 at = strip->anchoredPosition();
    strip->SetAnchoredPosition({m_snapFrom + (m_snapTo - m_snapFrom) * eased, at.y});
    if (t >= 1) {
        m_snapping = false;
        checkDance = false;  // settled: the hero under the light dances
    }
}

void ConveyorController::Nodance() {
    if (checkNodance) return;
    check = false;
    checkDance = true;
    if (Transform* cards = content.get())
        for (Transform* card : cards->children())
            if (SkeletonGraphic* figure = Figure(*card)) figure->SetAnimation(0, "idle3", true);
    OffLighting();
    StartRoutine(WatchForStop());
    checkNodance = true;
}

Routine ConveyorController::WatchForStop() {
    // Ends with the component: hiding the panel disables it and drops the routine.
    float last = scollView ? WorldX(scollView->transform()) : 0;
    for (;;) {
        co_await WaitForSeconds(0.01f);
        const float now = scollView ? WorldX(scollView->transform()) : 0;
        if (std::fabs(now - last) < 0.2f) checkDance = false;
        last = now;
    }
}

void ConveyorController::OnLighting() {
    Image* cone = lighting.get();
    if (!cone) return;
    cone->gameObject().SetActive(true);
    // A fade still running is dropped first, so that two tweens do not pull the alpha in opposite
    // directions.
    tween::Kill(*cone);
    tween::Fade(*cone, cone->color, 1, 0.5f);
    Ref<GameObject> sparkles = particleLighting;
    StartRoutine(Helper::StartAction(
        [sparkles] {
            if (sparkles) sparkles->SetActive(true);
        },
        0.3f));
}

void ConveyorController::OffLighting() {
    if (Image* cone = lighting.get()) {
        tween::Kill(*cone);
        Ref<GameObject> shown = cone->gameObject();
        // The cone's object is hidden only when the fade ends, and the Ref is tested then because
        // the object may be gone by that time.
        tween::Fade(*cone, cone->color, 0, 0.2f).OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
    }
    if (GameObject* sparkles = particleLighting.get()) sparkles->SetActive(false);
}

}  // namespace leverleap
