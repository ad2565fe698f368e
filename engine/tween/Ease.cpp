#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {
// The overshoot as a float widened to double: then s + 1 is exact in double, and the back
// curves land on exactly 0 and 1 instead of a rounding step away.
constexpr double kBack = static_cast<double>(1.70158f);
constexpr double kBackPlusOne = kBack + 1.0;
}  // namespace

float Evaluate(Ease ease, float t) {
    const double x = std::clamp(static_cast<double>(t), 0.0, 1.0);
    double y = x;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::OutQuad:
            y = 1.0 - (1.0 - x) * (1.0 - x);
            break;
        case Ease::InBack:
            y = x * x * (kBackPlusOne * x - kBack);
            break;
        case Ease::OutBack: {
            const double u = x - 1.0;
            y = 1.0 + u * u * (kBackPlusOne * u + kBack);
            break;
        }
        case Ease::InCirc:
            y = 1.0 - std::sqrt(1.0 - x * x);
            break;
    }
    return static_cast<float>(y);
}

}  // namespace engine::tween
