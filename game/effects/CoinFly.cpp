/*
 * Runs a reward's burst as one coroutine over a fixed set of reusable icons. The icons are shown
 * at their parent's origin and spread by tweens, and each is sent to a target worked out just
 * before its second move, so the counter is chosen at that moment and not at the click. Targets
 * are in the space of the icon's parent, because the tweens move local positions.
 */
#include "game/effects/CoinFly.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace leverleap {

using namespace engine;

void CoinFly::Start() {
    if (!instance) instance = this;
}

void CoinFly::OnDestroy() {
    // Only the registered one clears the pointer, so destroying a second CoinFly leaves the first
    // in use.
    if (instance == this) instance = nullptr;
}

void CoinFly::ClaimClick() {
    StartRoutine(FlyCoin());
}

GameObject* CoinFly::Counter() const {
    for (auto it = coveringCounters.rbegin(); it != coveringCounters.rend(); ++it)
        if (GameObject* counter = it->get(); counter && counter->activeInHierarchy())
            return counter;
    return imageGem.get();
}

Vec3 CoinFly::TargetFor(GameObject& icon) const {
    GameObject* gem = Counter();
    if (!gem) return {0, 0, 0};
    Transform& t = icon.transform();
    auto* iconRect = icon.GetComponent<RectTransform>();
    auto* gemRect = gem->GetComponent<RectTransform>();
    if (iconRect && gemRect) {
        // Interface icons move by their anchored position: measure where the counter is
        // from the icon's own centre at the origin.
        const Vec3 was = t.localPosition();
        t.SetLocalPosition({0, 0, was.z});
        const Vec2 from = iconRect->canvasRect().center();
        t.SetLocalPosition(was);
        const Vec2 scale = iconRect->parentScale();
        const Vec2 d = gemRect->canvasRect().center() - from;
        // Canvas distance becomes local distance: 300 canvas units under a parent scaled by 2 give
        // 150. A zero scale gives 0 instead of a division by zero.
        return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0, was.z};
    }
    const Vec3 world = gem->transform().position();
    return t.parent() ? t.parent()->InverseTransformPoint(world) : world;
}

Routine CoinFly::FlyCoin() {
    for (Ref<GameObject>& coin : listCoin)
        if (coin) {
            coin->SetActive(true);
            coin->transform().SetLocalPosition({0, 0, 0});
        }
    // The bound of 5 is the length of kSpread; with a unit of 95 the last point lies at (-95,
    // -190).
    for (size_t i = 0; i < listCoin.size() && i < 5; ++i)
        if (GameObject* coin = listCoin[i].get())
            tween::LocalMove(coin->transform(), kSpread[i] * unit, 0.25f);
    co_await WaitForSeconds(0.25f);
    for (size_t i = 0; i < listCoin.size() && i < 5; ++i)
        if (GameObject* coin = listCoin[i].get())
            tween::LocalMove(coin->transform(), TargetFor(*coin), 0.25f);
    co_await WaitForSeconds(0.25f);
    for (Ref<GameObject>& coin : listCoin)
        if (coin) {
            tween::Kill(coin->transform());
            coin->SetActive(false);
            coin->transform().SetLocalPosition({0, 0, 0});
        }
}

}  // namespace leverleap
