/*
 * Builds the burst's holder and its icons in code and hands them to a CoinFly, which does the
 * moving. The icons are children of a holder stretched over the canvas and are anchored to its
 * middle, so local position zero is the centre they burst from.
 */
#include "game/effects/CoinFlyPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/CoinFly.h"

namespace leverleap {

using namespace engine;

CoinFly& BuildCoinFly(Transform& canvas, GameObject& imageGem) {
    GameObject& holder = GameObject::Create("CoinFly", &canvas);
    holder.AddComponent<RectTransform>().Stretch();
    auto& fly = holder.AddComponent<CoinFly>();
    // One step of the burst's pattern is this many canvas units: a burst about 200 wide.
    fly.unit = 95;
    fly.imageGem = imageGem;
    const Sprite gem = Sprite::Polygon(
        "gem icon", {{0, -0.5f}, {0.45f, 0.1f}, {0.27f, 0.38f}, {-0.27f, 0.38f}, {-0.45f, 0.1f}});
    // CoinFly sends out the first five; the sixth stays at the centre for the half second and is
    // hidden with them.
    for (int i = 0; i < 6; ++i) {
        GameObject& coin = GameObject::Create("Coin" + std::to_string(i), &holder.transform());
        auto& rect = coin.AddComponent<RectTransform>();
        rect.Place({0.5f, 0.5f}, {0, 0}, {56, 56});
        auto& image = coin.AddComponent<Image>();
        image.sprite = gem;
        image.color = {0.3f, 0.8f, 1, 1};
        // The icons cross the screen in flight and must not take the clicks meant for what lies
        // under them.
        image.raycastTarget = false;
        coin.SetActive(false);
        fly.listCoin.emplace_back(coin);
    }
    return fly;
}

}  // namespace leverleap
