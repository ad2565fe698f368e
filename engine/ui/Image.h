#pragma once
// A filled shape in an interface rect: panels, buttons, icons, power bars and timers.

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts: for a horizontal fill 0 is the left edge and 1 the right; for a
/// vertical one 0 is the bottom and 1 the top; for a radial one 0 bottom, 1 right, 2 top,
/// 3 left.
class Image : public Graphic {
public:
    /// The shape stretched over the rect; without one the image is a plain rectangle.
    std::optional<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// How much of a filled image shows, 0 to 1.
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Draw(DrawContext& context, const Rect& screenRect, Color tint) const override;

    /// The triangles (screen pixels) a radial fill covers in a rect.
    std::vector<Vec2> RadialTriangles(const Rect& screenRect) const;
};

}  // namespace engine
