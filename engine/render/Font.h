#pragma once
// The game's one typeface, DejaVu Sans, at the pixel sizes texts ask for. Measuring works
// without a window, so interface layout is the same headless and on screen.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The font at a pixel size (clamped to 1..512), opened on first use and kept.
    /// nullptr when no font file can be found or opened; that is logged once, and measuring
    /// through MeasureText then estimates.
    static Font* Get(int pixelSize);
    /// The font file in use: DejaVu Sans where Debian puts it, else the first DejaVuSans.ttf
    /// (then any .ttf) under /usr/share/fonts; empty when there is none.
    static const std::string& FilePath();
    /// Closes every opened size (end of a window run).
    static void CloseAll();

    /// The size it was opened at.
    int pixelSize() const { return m_size; }
    /// Pixels from one baseline to the next.
    int lineHeight() const;
    /// Whether the typeface draws this character (a missing one would show as a box).
    bool HasGlyph(char32_t character) const;
    /// Width and height in pixels of one line of UTF-8 text.
    Vec2 Measure(std::string_view utf8) const;
    /// The backend's font handle.
    void* native() const { return m_native; }

private:
    Font(void* native, int size) : m_native(native), m_size(size) {}
    void* m_native;
    int m_size;
    // Layout measures every word of every text every frame, and shaping a word costs far
    // more than finding it again; the same few hundred words come back frame after frame.
    mutable std::unordered_map<std::string, Vec2> m_measured;
};

/// One line's size at a pixel size, through the font or, without one, an estimate of
/// 0.55 em a character, so layout still works.
Vec2 MeasureText(std::string_view utf8, int pixelSize);
/// Line height at a pixel size, with or without a font.
float LineHeight(int pixelSize);

}  // namespace engine
