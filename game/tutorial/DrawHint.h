#pragma once
// A line the player draws with a finger: a point wherever the finger has moved 0.2 on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace leverleap {

class DrawHint : public engine::Component {
public:
    /// The line the strokes are drawn on; set by whoever adds the component (the game's
    /// scenes add none; the pick-up and draw tests do). Nothing is drawn without it.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The drawn points, in world units; a new stroke keeps the points of the last.
    std::vector<engine::Vec2> lstPos;

    void Update() override;
};

}  // namespace leverleap
