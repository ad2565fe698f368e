/*
 * Turns a caption into positioned draw calls in screen pixels. Drawing lays the text out at the
 * canvas scale, then places each line by the alignment. One helper rounds the font size for both
 * measuring and drawing, so the two agree.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
int PixelSize(int fontSize, float scale) {
    // 28 at scale 1.3 is 36.4, rounded to 36; a tiny scale still gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}
}  // namespace

TextLayout Text::Layout(float scale, float widthPixels) const {
    std::vector<TextRun> runs =
        richText ? ParseColourTags(text, color) : std::vector<TextRun>{{text, color}};
    return LayOutText(runs, PixelSize(fontSize, scale), wrap ? widthPixels : 0);
}

float Text::preferredWidth() const {
    // Width 0 turns wrapping off, so lines end at '\n' alone.
    return Layout(1, 0).width();
}

std::vector<Vec2> Text::LineOrigins(const TextLayout& layout, const Rect& r) const {
    // The enum runs row by row, three columns each: MiddleRight is 5, giving column 2 and row 1.
    // Reordering it breaks this.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;
    float top = r.y;
    if (row == 1) top = r.y + (r.height - layout.height()) * 0.5f;
    if (row == 2) top = r.yMax() - layout.height();
    std::vector<Vec2> origins;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        float w = layout.lines[i].width;
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
        origins.push_back(
            {std::round(x), std::round(top + layout.lineHeight * static_cast<float>(i))});
    }
    return origins;
}

void Text::Draw(DrawContext& context, const Rect& r, Color tint) const {
    if (text.empty()) return;
    TextLayout layout = Layout(context.scale, r.width);
    std::vector<Vec2> origins = LineOrigins(layout, r);
    int pixels = PixelSize(fontSize, context.scale);
    for (size_t i = 0; i < layout.lines.size(); ++i)
        for (const TextPiece& piece : layout.lines[i].pieces) {
            // Base pieces already hold the caption's alpha; with that at 0.5, an opaque red tag
            // needs the extra factor below.
            Color c = Multiply(piece.colour, tint);
            // A tag's colour keeps the text's own fade.
            c.a *= piece.colour == color ? 1.0f : color.a;
            if (c.a <= 0) continue;
            context.renderer.DrawText(piece.text, pixels, {origins[i].x + piece.x, origins[i].y},
                                      c);
        }
}

}  // namespace engine
