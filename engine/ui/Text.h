#pragma once
// A caption in an interface rect, in DejaVu Sans.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    /// UTF-8, with colour tags when richText is on.
    std::string text;
    /// In canvas units; the drawn size follows the canvas scale.
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    /// Breaks lines between words to stay inside the rect's width.
    bool wrap = true;

    /// The caption laid out in pixels for a canvas scale and a rect width in pixels.
    TextLayout Layout(float scale, float widthPixels) const;
    /// The width (canvas units) the caption needs on one line.
    float preferredWidth() const;
    /// Where each line starts (pixels, top-left of the line) inside a screen rect.
    std::vector<Vec2> LineOrigins(const TextLayout& layout, const Rect& screenRect) const;

    void Draw(DrawContext& context, const Rect& screenRect, Color tint) const override;
};

}  // namespace engine
