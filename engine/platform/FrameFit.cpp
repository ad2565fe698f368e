/*
 * Works out the frame size for a window and the rectangle where that frame appears, as pure
 * arithmetic with no state kept between calls.
 */
#include "engine/platform/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameSize FrameFit::FrameFor(FrameSize output) {
    if (output.width <= 0 || output.height <= 0) return output;
    const float aspect = static_cast<float>(output.width) / static_cast<float>(output.height);
    // A 1280 by 400 window has aspect 3.2, so it keeps its height and gets a frame 960 wide.
    if (aspect > kWidest)
        return {static_cast<int>(std::lround(static_cast<float>(output.height) * kWidest)),
                output.height};
    if (aspect < kNarrowest)
        return {output.width,
                static_cast<int>(std::lround(static_cast<float>(output.width) / kNarrowest))};
    return output;
}

Rect FrameFit::Placement(FrameSize frame, FrameSize output) {
    const float ow = static_cast<float>(output.width), oh = static_cast<float>(output.height);
    if (frame.width <= 0 || frame.height <= 0) return {0, 0, ow, oh};
    // The smaller ratio keeps both sides inside: 960 by 400 in 1280 by 720 scales by 1.333,
    // leaving bars about 93 high.
    const float scale =
        std::min(ow / static_cast<float>(frame.width), oh / static_cast<float>(frame.height));
    const float w = static_cast<float>(frame.width) * scale;
    const float h = static_cast<float>(frame.height) * scale;
    return {(ow - w) * 0.5f, (oh - h) * 0.5f, w, h};
}

}  // namespace engine
