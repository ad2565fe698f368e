#pragma once
// Easing curves: how a tween's progress follows its time.

namespace engine::tween {

/// Robert Penner's curves. The back curves overshoot by s = 1.70158, which is 10 % of the way.
enum class Ease { Linear, OutQuad, InBack, OutBack, InCirc };

/// The eased progress at a time fraction t, which is clamped to [0, 1]. Every curve maps 0 to
/// 0 and 1 to 1 exactly; the back curves leave [0, 1] on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
