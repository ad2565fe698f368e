#pragma once
// Draws one frame of the loaded scenes: the world through the main camera (sprites, lines
// and skeletal figures by sorting order), then every canvas on top, its figures included.

namespace engine {

class Renderer;

class SceneRenderer {
public:
    /// Clears to the camera's background and draws the world, then the interface. The
    /// caller presents, so that a screenshot can read the frame first.
    static void Render(Renderer& renderer);
    /// The world part alone: sprites and lines, lower sorting orders first, equal orders
    /// in scene order.
    static void DrawWorld(Renderer& renderer);
    /// Whether the world part reads only what the grid of where things stand files under
    /// the view (the default), or everything that can draw; the frames are the same.
    static void SetIndexed(bool on);
    /// The interface part alone.
    static void DrawInterface(Renderer& renderer);
};

}  // namespace engine
