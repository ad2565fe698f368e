#pragma once
// Where the camera stands while the hero aims: his whole lever, the hero and the target
// of the shot (the next lever's landing board, or the finish) in view, and the hazards and
// gems between them clear of the level screen's controls. The level session travels the
// camera there after each landing; a test walks every shipped level's aims with it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "game/level/LevelLayout.h"
#include "game/levelscreen/LevelHudLayout.h"

namespace leverleap {

/// A world-space box.
struct FramingBox {
    /// The lower left corner, world units.
    engine::Vec2 min;
    /// The upper right corner, world units.
    engine::Vec2 max;
};

/// What one aim must show: the hero, the lever he stands on, his target, the hanging
/// weight, and what lies on the path between them.
struct AimScene {
    /// Human-readable name of the aim, for messages ("lever 2").
    std::string name;
    // All set by AimFrom from the level's layout.
    /// The hero standing at heroX on his lever.
    FramingBox hero;
    /// The board he stands on (its landing part).
    FramingBox heroLever;
    /// The next lever's board, or the finish platform after the last lever.
    FramingBox target;
    /// The weight hanging over his lever's weight end, lowered under the top controls.
    FramingBox weight;
    /// One thing on the path.
    struct Item {
        /// What it is, for messages ("hazard 2", "gem 1").
        std::string name;
        /// Its box.
        FramingBox box;
    };
    /// The hazards and gems between his lever's left edge and the target's right edge, in
    /// the layout's order.
    std::vector<Item> onPath;
};

/// The view an aim is framed for: the camera's y and the screen's shape, and whether the
/// first level's tutorial shows its widgets over it.
/// Made by its caller (Game, GameController, the level checker) from the screen and camera.
struct AimView {
    /// The screen's width, pixels.
    float screenWidth = 1280;
    /// The screen's height, pixels.
    float screenHeight = 720;
    /// The camera's y, world units.
    float cameraY = 0;
    /// The tutorial's widgets show over the aim: the stored "hint_tutorial" is still 0.
    bool tutorial = false;

    /// The controls fixed to the screen that the aim's things are kept from.
    std::vector<hud::Control> Controls() const;
    /// Where the tutorial's speech bubble stands over the hero of an aim, for a camera at
    /// x; nothing without the tutorial.
    std::optional<FramingBox> Bubble(const AimScene& aim, float cameraX) const;

    /// Half the visible width (5.44 on every screen) and height, in world units.
    float halfWidth() const;
    float halfHeight() const;
    /// A canvas rect in the world, for a camera at x.
    FramingBox ToWorld(const engine::Rect& canvasRect, float cameraX) const;
    /// The highest the weight's top may hang: a little under the top controls.
    float WeightTopLimit() const;
};

/// Every aim of a layout: from each lever (the first where the start hop leaves the hero,
/// the others from the middle of their safe part) to the next lever or the finish.
/// The weight hangs 2.4 above its anchor, or lower under weightTopLimit (Weight).
std::vector<AimScene> AimScenes(const LevelDef& level, float weightTopLimit);
/// The aim from lever `index`, the hero standing at heroX.
AimScene AimFrom(const LevelDef& level, size_t index, float heroX, float weightTopLimit);

/// The camera's x for an aim: the hero's lever and the target in view with a margin, and
/// of those places the one where the fewest of the aim's things lie under a control,
/// nearest to centring the shot. Falls back to fallbackX when the shot is wider than the
/// view.
float FrameAim(const AimScene& aim, const AimView& view, float fallbackX);

/// What is wrong with the view of an aim from camera x: one line for each thing out of
/// view or under a control ("lever 2: gem 1 under ScorePlate"). Empty when all is clear.
std::vector<std::string> FramingFaults(const AimScene& aim, const AimView& view, float cameraX);

}  // namespace leverleap
