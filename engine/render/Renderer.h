#pragma once
// Where a frame is drawn: the window's SDL renderer, the same on the offscreen driver for
// screenshots, or the null renderer of headless runs and tests. Everything arrives in screen
// pixels (origin top-left, y down), already placed by the scene and interface passes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    /// The size of the drawing surface in pixels (on a high-DPI screen, more than the
    /// window's size in points).
    virtual Vec2 outputSize() const = 0;
    /// Starts a frame filled with one colour.
    virtual void Clear(Color colour) = 0;
    /// Fills triangles: every three points are one.
    virtual void FillTriangles(const std::vector<Vec2>& points, Color colour) = 0;
    /// Draws one line of UTF-8 text with its top-left corner at a point.
    virtual void DrawText(std::string_view utf8, int pixelSize, Vec2 topLeft, Color colour) = 0;
    /// Limits drawing to a rectangle until the next SetClip; nullopt draws everywhere.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    /// Ends the frame: shows it in the window, or keeps it for a screenshot.
    virtual void Present() = 0;

    /// Draws the first part of a frame, from its Clear on, through a kept copy. `key` names
    /// what `draw` would draw (every point and colour); when the copy holds that key and the
    /// frame's size and clear colour are the same, the copy is shown instead of drawing.
    /// Otherwise `draw` runs: into a new copy, then shown, when keep is true, else straight
    /// into the frame. The frame looks the same either way. A renderer that keeps no
    /// copies (this default) always draws straight.
    virtual void DrawKept(uint64_t key, bool keep, const std::function<void()>& draw) {
        (void)key;
        (void)keep;
        draw();
    }

    /// Draws a layer that moves as one (Engine's KeptLayer) through a kept copy named by
    /// `layer`. `draw(shift)` fills the layer's shapes with every point in the layer's own
    /// pixels plus `shift`; `box` is where they fall in those pixels, in whole pixels, and
    /// `key` names what they are. When the copy holds `key`, it is shown with the layer's
    /// origin at `at` (whole pixels) instead of drawing; otherwise `draw` runs into a new
    /// copy of `box`, shown the same way, or, for a key new since the layer's last frame (the
    /// view's scale while it zooms), into the frame with the pixels such a copy would show,
    /// no copy kept. The copy holds opaque shapes only: the caller
    /// draws a layer with see-through parts straight. A renderer that keeps no copies (this
    /// default) draws straight, at `at`.
    virtual void DrawLayer(uint64_t layer, uint64_t key, Rect box, Vec2 at,
                           const std::function<void(Vec2)>& draw) {
        (void)layer;
        (void)key;
        (void)box;
        draw(at);
    }
};

}  // namespace engine
