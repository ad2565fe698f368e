#pragma once
// Captions broken into coloured runs and lines, in pixels, ready to draw.
//
// Colour tags: <color=#rrggbb>, <color=#rrggbbaa> or a name (red, green, blue, yellow,
// white, black, orange, grey), closed by </color>; they nest. Other tags the captions use
// (<b>, <i>, <size=..>) are taken out and otherwise ignored. A '<' that opens no known tag
// is shown as it is.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color colour;
};

struct TextPiece {
    std::string text;
    Color colour;
    float x = 0;  // from the line's left edge, pixels
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    /// The widest line.
    float width() const;
    /// All lines, one line height each.
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

/// Splits a caption at its colour tags; text outside any tag has the base colour.
std::vector<TextRun> ParseColourTags(std::string_view text, Color base);
/// Lays runs out at a pixel size, breaking lines at '\n' and, when maxWidth > 0, between
/// words that would pass it. A word wider than the line stays whole on a line of its own.
TextLayout LayOutText(const std::vector<TextRun>& runs, int pixelSize, float maxWidth);

}  // namespace engine
