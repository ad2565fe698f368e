#pragma once
// The gem burst of the home screen's reward claims, built under a canvas.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace leverleap {

class CoinFly;

/// "CoinFly" filling the canvas, holding six hidden gem icons that burst from the screen's
/// centre into imageGem (the gem counter's icon) when CoinFly.ClaimClick is called.
CoinFly& BuildCoinFly(engine::Transform& canvas, engine::GameObject& imageGem);

}  // namespace leverleap
