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

struct BackgroundSet {
    engine::Color skyTop, skyHorizon;
    engine::Sprite sun;
    engine::Color sunColor;
    engine::Sprite cloud;
    /// Opaque: a translucent outline of many triangles would show its seams.
    engine::Color cloudColor;
    /// Far to near.
    engine::Sprite layer[3];
    engine::Color layerColor[3];
    engine::Sprite grass;
    engine::Color grassColor;
};

/// Meadow by day, desert at sunset, pine forest by night, autumn hills.
std::vector<BackgroundSet> BackgroundSets();

}  // namespace leverleap
