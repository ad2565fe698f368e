#pragma once
// Where the level screen's controls stand, in the canvas's units (origin bottom-left, y up;
// 720 high on phones held sideways, wider on wider screens). The interface is built from
// these placements and the camera frames every aim clear of them, so both read one table.

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace leverleap::hud {

/// A fixed-size rect hung from a point of the canvas: both anchors and the pivot there.
struct Placement {
    /// Both anchors and the pivot, as fractions of the canvas (y up); fixed by each k* table.
    engine::Vec2 anchor;
    /// The pivot's offset from its anchor point, in canvas units; PowerBarOn lowers it.
    engine::Vec2 position;
    /// The rect's width and height, in canvas units; fixed by each k* table.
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
// Along the bottom, under the ground's top on every screen: the hazards standing on the
// ground between two levers stay in sight above it. On screens of aspect 1.9 or more the
// level drops it by 0.2 world units (PowerBarOn), onto the bottom edge of the widest.
inline constexpr Placement kPowerBar{{0.5f, 0}, {0, 33}, {420, 30}};
// Low enough to stay under the lowest lever boards and finish platforms on 16:9 phones, and
// under every finish on the widest.
inline constexpr Placement kHold{{1, 0}, {-24, 4}, {112, 112}};

/// A control the camera keeps the level's things from, with the name it has in the scene.
struct Control {
    /// Its object's name, or path under the canvas; fixed in kAimControls, kTutorialControls.
    const char* name;
    /// Where it stands; AimControls puts PowerBarOn's placement on the power bar.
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

/// The first level's tutorial, over the same view, shown while it teaches. Its prompts read
/// in the top row between the score and the buttons, where nothing of a level ever is; its
/// hint button stands beside pause, where the level's own hint button appears later, the
/// prompt's tail pointing at it; the hand points at the hold button from its left, low in
/// the ground's strip, and the angle's praise stands beside the angle plate. The camera frames the
/// first level's aims clear of these too.
inline constexpr Placement kTutorialBanner{{1, 1}, {-284, -12}, {588, 136}};
inline constexpr Placement kTutorialPointer{{1, 1}, {-262, -50}, {20, 36}};
inline constexpr Placement kTutorialHintButton{{1, 1}, {-132, -20}, {128, 96}};
/// The hint step as a whole: its prompt, the pointer and the button.
inline constexpr Placement kTutorialHintStep{{1, 1}, {-132, -12}, {740, 136}};
inline constexpr Placement kTutorialHand{{1, 0}, {-4, 0}, {270, 132}};
inline constexpr Placement kTutorialGoodAngle{{0, 0}, {230, 18}, {190, 40}};

/// The tutorial's widgets fixed to the screen, by their paths under the canvas.
inline constexpr std::array<Control, 9> kTutorialControls{{
    {"TutorialHint/panleTut1", kTutorialBanner},
    {"panelTutorialAngle", kTutorialBanner},
    {"panelTutorialMass", kTutorialBanner},
    {"TutorialHint/panelHint/arrowHint/Caption", kTutorialBanner},
    {"TutorialHint/panelHint/arrowHint/Pointer", kTutorialPointer},
    {"TutorialHint/panelHint/arrowHint/btnHint", kTutorialHintButton},
    {"TutorialHint/panelHint/imgTouch", kTutorialHand},
    {"TutorialHint/panelHint/imgDontTouch", kTutorialHand},
    {"TutorialHint/panelHint/txtAngel", kTutorialGoodAngle},
}};

/// The hero's speech bubble in the tutorial, which goes with him: the top of his head this
/// far above his feet (world units), the bubble's centre this far from there (canvas units,
/// y up), its size, how far its tail reaches under it, and the least room it keeps from the
/// screen's edges.
struct HeroBubble {
    /// The top of the hero's head from his feet, in world units; fixed in kHeroBubble.
    engine::Vec2 headOffset;
    /// The bubble's centre from the top of his head, in canvas units (y up); fixed in kHeroBubble.
    engine::Vec2 offset;
    /// The bubble's width and height, in canvas units; fixed in kHeroBubble.
    engine::Vec2 size;
    /// How far its tail reaches under the bubble, in canvas units; fixed in kHeroBubble.
    float tail;
    /// The least room kept from the screen's edges, in canvas units; fixed in kHeroBubble.
    float margin;
};
inline constexpr HeroBubble kHeroBubble{{0, 0.95f}, {-40, 110}, {150, 76}, 21, 12};

/// The canvas's size on a screen: 1280 x 720 kept whole, the shorter side extended.
inline engine::Vec2 CanvasSize(float screenWidth, float screenHeight) {
    const float aspect = screenWidth / screenHeight;
    if (aspect >= 1280.0f / 720.0f) return {720 * aspect, 720};
    return {1280, 1280 / aspect};
}

/// The world's width across every screen (the camera's size is 5.44 / aspect).
inline constexpr float kViewWidth = 10.88f;
/// Screens this wide or wider drop the power bar and the drop marker, and raise the ground,
/// by kWideShift world units.
inline constexpr float kWideAspect = 1.9f;
inline constexpr float kWideShift = 0.2f;

/// How far the power bar stands under its placement on a screen, in canvas units.
inline float PowerBarDrop(float screenWidth, float screenHeight) {
    if (screenWidth / screenHeight < kWideAspect) return 0;
    return kWideShift * CanvasSize(screenWidth, screenHeight).x / kViewWidth;
}

/// The power bar's placement on a screen.
inline Placement PowerBarOn(float screenWidth, float screenHeight) {
    Placement at = kPowerBar;
    at.position.y -= PowerBarDrop(screenWidth, screenHeight);
    return at;
}

/// The aiming controls as they stand on a screen.
inline std::array<Control, kAimControls.size()> AimControls(float screenWidth, float screenHeight) {
    auto controls = kAimControls;
    for (Control& control : controls)
        if (std::string_view(control.name) == "PowerBar")
            control.placement = PowerBarOn(screenWidth, screenHeight);
    return controls;
}

}  // namespace leverleap::hud
