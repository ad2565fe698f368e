#pragma once
// Places the layout of the stored wave under the map parent and numbers its units, and
// dresses the background for the stored background counter.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/DataLevel.h"

namespace leverleap {

class MapLevel : public engine::Component {
public:
    /// Parent under which the layout instance is placed.
    engine::Ref<engine::Transform> posMap;
    std::vector<engine::Ref<engine::SpriteRenderer>> bg, layer0, layer1, layer2, sun;
    std::vector<engine::Sprite> spBg, spLayer0, spLayer1, spLayer2, spSun;
    /// Background index chosen by the last LoadBackGround.
    int id = 0;
    /// The limits: the number of layouts and the bound of "bgId".
    DataLevel data;

    /// Places layout "Level/Level" + wave (clamped to maxLevel, the clamp stored) and
    /// stamps every direct child with its index and the wave. A layout that cannot be read
    /// logs one error line and places nothing.
    void LoadWave();
    /// Dresses the background renderers for the stored "bgId".
    void LoadBackGround();

    /// The background index of a counter: 1-6 give 0, 7-12 give 1, 13-18 give 2, ...
    static int BackgroundIndex(int n);
};

}  // namespace leverleap
