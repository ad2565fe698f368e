#pragma once
// The level's background sets, one per background index, all drawn from outlines: a sky
// gradient, a sun (or moon), clouds, three parallax layers of scenery tiles and a grass strip.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace leverleap {

/// Every scenery tile and grass tile is this wide, so that a layer of three covers the view
/// and more; its outline meets the next tile's at both edges.
inline constexpr float kTileWidth = 12;

/// One set, all written by BackgroundSets; MapLevel copies it into its renderers.
struct BackgroundSet {
    /// The sky's colour at the top of the view and at the horizon.
    engine::Color skyTop, skyHorizon;
    /// The sun's (or moon's) shape.
    engine::Sprite sun;
    /// The sun's colour.
    engine::Color sunColor;
    /// The clouds' shape.
    engine::Sprite cloud;
    /// Opaque: a translucent outline of many triangles would show its seams.
    engine::Color cloudColor;
    /// Far to near.
    engine::Sprite layer[3];
    /// The colour of each scenery layer, far to near.
    engine::Color layerColor[3];
    /// The grass strip's tile, kTileWidth wide.
    engine::Sprite grass;
    /// The grass's colour.
    engine::Color grassColor;
};

/// Meadow by day, desert at sunset, pine forest by night, autumn hills.
std::vector<BackgroundSet> BackgroundSets();

}  // namespace leverleap
