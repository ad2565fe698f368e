#pragma once
// Places the layout of the stored wave under the map parent and numbers its units, and
// dresses the background for the stored background counter.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/DataLevel.h"
#include "game/level/LevelLayout.h"

namespace leverleap {

/// The colours of one background set, beside its sprites.
struct BackgroundColors {
    /// The sky from the top of the view down to the horizon; the top is the camera's clear
    /// colour.
    engine::Color skyTop, skyHorizon;
    /// The clouds', the sun's, the three parallax layers' and the grass's colours, as the
    /// set's cloudColor, sunColor, layerColor and grassColor; copied by BuildLevelWorld.
    engine::Color bg, sun, layer0, layer1, layer2, grass;
};

class MapLevel : public engine::Component {
public:
    /// Parent under which the layout instance is placed.
    engine::Ref<engine::Transform> posMap;
    /// The renderers LoadBackGround dresses: the three clouds (bg), the tiles of the parallax
    /// layers "Layer0" to "Layer2", and the sun; filled by BuildLevelWorld.
    std::vector<engine::Ref<engine::SpriteRenderer>> bg, layer0, layer1, layer2, sun;
    /// The sprites for them, one per background set (indexed by BackgroundIndex); filled by
    /// BuildLevelWorld from BackgroundSets.
    std::vector<engine::Sprite> spBg, spLayer0, spLayer1, spLayer2, spSun;
    /// The grass strip's tiles; filled by BuildLevelWorld.
    std::vector<engine::Ref<engine::SpriteRenderer>> grass;
    /// The grass sprite, one per background set; filled by BuildLevelWorld.
    std::vector<engine::Sprite> spGrass;
    /// The sky's bands, top to bottom, coloured from skyTop to skyHorizon.
    std::vector<engine::Ref<engine::SpriteRenderer>> sky;
    /// One per set; a set without colours keeps the renderers' own.
    std::vector<BackgroundColors> colors;
    /// Background index chosen by the last LoadBackGround.
    int id = 0;
    /// The layout LoadWave placed; empty when none could be read.
    std::optional<LevelDef> level;

    /// Places layout "Level/Level" + wave (clamped to maxLevel, the clamp stored) and
    /// stamps every direct child with its index and the wave. A layout that cannot be read
    /// logs one error line and places nothing.
    void LoadWave();
    /// Dresses the background renderers (sprites and colours) and the sky for the stored
    /// "bgId".
    void LoadBackGround();

    /// Colours the background and the camera's sky with one set's colours.
    void Paint(const BackgroundColors& colors);

    /// The background index of a counter: 1-6 give 0, 7-12 give 1, 13-18 give 2, ...
    static int BackgroundIndex(int n);
    /// The limits, the number of layouts and the bound of "bgId": the persistent holder's
    /// (MainController.data, the stand-in DataLevel::Unread when its file could not be read);
    /// the stand-in, one level and one background never written over the stored progress,
    /// without a holder.
    static DataLevel Limits();
};

}  // namespace leverleap
