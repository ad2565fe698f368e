#pragma once
// A speech bubble that keeps to its speaker's upper left as the camera moves, inside the
// screen: to his right are the arrow he aims, the path he will fly and the weight he charges.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levelscreen/LevelHudLayout.h"

namespace leverleap {

class SpeechBubble : public engine::Component {
public:
    /// Who speaks; the hero when unset.
    engine::Ref<engine::Transform> speaker;
    /// From the speaker's position to the top of his head, in world units.
    engine::Vec2 headOffset = hud::kHeroBubble.headOffset;
    /// From the top of his head to the bubble's centre, in canvas units (y up).
    engine::Vec2 offset = hud::kHeroBubble.offset;
    /// The least room left between the bubble and the screen's edges, in canvas units.
    float margin = hud::kHeroBubble.margin;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace leverleap
