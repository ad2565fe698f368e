#pragma once
// Where the level screen's controls stand, in the canvas's units (origin bottom-left, y up;
// 720 high on phones held sideways, wider on wider screens). The interface is built from
// these placements and the camera frames every aim clear of them, so both read one table.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace leverleap::hud {

/// A fixed-size rect hung from a point of the canvas: both anchors and the pivot there.
struct Placement {
    engine::Vec2 anchor;
    engine::Vec2 position;
    engine::Vec2 size;

    /// Its rect on a canvas of this size.
    engine::Rect On(engine::Vec2 canvas) const {
        const engine::Vec2 at{anchor.x * canvas.x + position.x, anchor.y * canvas.y + position.y};
        return {at.x - anchor.x * size.x, at.y - anchor.y * size.y, size.x, size.y};
    }
};

// Top-left the level, the score beside it and the gems under it; top-right the hint and
// pause; low in the bottom-left corner the angle, the bottom edge the charge, bottom-right
// the hold button. The middle of the view, top and bottom, is left to the level: tall
// hazards hang there, and stand on the ground between two levers.
inline constexpr Placement kLevel{{0, 1}, {28, -24}, {230, 56}};
inline constexpr Placement kGems{{0, 1}, {28, -92}, {170, 56}};
inline constexpr Placement kScore{{0, 1}, {270, -18}, {110, 80}};
inline constexpr Placement kPause{{1, 1}, {-28, -24}, {88, 88}};
inline constexpr Placement kHint{{1, 1}, {-136, -24}, {88, 88}};
// Under the lowest lever boards on the widest phones.
inline constexpr Placement kAngle{{0, 0}, {20, 8}, {200, 60}};
// Along the very bottom, under the ground's top on every screen: the hazards standing on
// the ground between two levers stay in sight above it.
inline constexpr Placement kPowerBar{{0.5f, 0}, {0, 4}, {420, 30}};
// Low enough to stay under the lowest lever boards and finish platforms on 16:9 phones, and
// under every finish on the widest.
inline constexpr Placement kHold{{1, 0}, {-24, 4}, {112, 112}};

/// A control the camera keeps the level's things from, with the name it has in the scene.
struct Control {
    const char* name;
    Placement placement;
};

/// The controls shown while the hero aims (the hint button is hidden then).
inline constexpr std::array<Control, 7> kAimControls{{
    {"txtLevel", kLevel},
    {"imgCoin", kGems},
    {"ScorePlate", kScore},
    {"pauseButton", kPause},
    {"AnglePlate", kAngle},
    {"PowerBar", kPowerBar},
    {"TapButton", kHold},
}};

/// The canvas's size on a screen: 1280 x 720 kept whole, the shorter side extended.
inline engine::Vec2 CanvasSize(float screenWidth, float screenHeight) {
    const float aspect = screenWidth / screenHeight;
    if (aspect >= 1280.0f / 720.0f) return {720 * aspect, 720};
    return {1280, 1280 / aspect};
}

}  // namespace leverleap::hud
