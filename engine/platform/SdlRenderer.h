#pragma once
// The renderer of the window (and of offscreen screenshots), on SDL's 2D renderer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FrameFit.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public Renderer {
public:
    /// Draws through a renderer it does not own; the window keeps it alive longer.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 outputSize() const override;
    void Clear(Color colour) override;
    void FillTriangles(const std::vector<Vec2>& points, Color colour) override;
    void DrawText(std::string_view utf8, int pixelSize, Vec2 topLeft, Color colour) override;
    void SetClip(std::optional<Rect> clip) override;
    void Present() override;
    /// Hands what the frame has drawn so far to the driver now. SDL may queue drawing until
    /// the present; flushed first, the drawing's own time on this thread (for OpenGL, the
    /// submission) is told apart from the present's wait for the display.
    void Flush();
    /// Keeps one copy, in a texture the frame's size: the backdrop of a still view is drawn
    /// once and then copied, one full-frame copy a frame.
    void DrawKept(uint64_t key, bool keep, const std::function<void()>& draw) override;
    /// Keeps one copy per layer, in a see-through texture of the part of its box on the
    /// frame and a margin around it (at most 4,096 pixels a side, or the renderer's largest
    /// texture if smaller), made when the layer is first seen, once a new key has held for a
    /// frame (while it changes every frame, the layer is drawn straight, with the pixels a
    /// copy would show), and when the frame shows a part of it the copy does not hold: drawn
    /// again into the same texture while the part fits. A layer off the frame draws nothing;
    /// copies unused for a few frames are let go.
    void DrawLayer(uint64_t layer, uint64_t key, Rect box, Vec2 at,
                   const std::function<void(Vec2)>& draw) override;

    /// Draws the frames that follow at `frame` pixels and shows them at `placement` in the
    /// window, black around; a frame that fills the window is drawn straight into it. False
    /// when the renderer cannot draw off the window: frames then fill it.
    bool ShowFrameAt(FrameSize frame, Rect placement);

    /// Writes the frame drawn so far (before Present) to a PNG; false with error set.
    bool SavePng(const std::string& file, std::string& error);
    /// The frame drawn so far as opaque RGBA bytes, row by row from the top; false with
    /// error set.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);

    /// How many times a layer's copy has been drawn, since the renderer was made.
    long layerCopiesDrawn() const { return m_layerCopiesDrawn; }
    /// How many textures have been made for layers' copies, since the renderer was made.
    long layerTexturesMade() const { return m_layerTexturesMade; }
    /// The pixels of the textures that hold layers' copies now.
    long layerCopyPixels() const;

private:
    struct Uint8Colour {
        uint8_t r = 0, g = 0, b = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    // A texture of one opaque colour, copied with an alpha to blend a
    // translucent upright rectangle: the software renderer's blitter blends a copy three
    // times as fast as it fills a blended rectangle, and eight times as fast as triangles.
    struct ColourFill {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // as large as the largest rectangle it has blended
        long lastUsed = 0;
        bool filled = false;  // holds its colour
    };
    struct KeptLayerCopy {
        SDL_Texture* texture = nullptr;
        uint64_t key = 0;
        int x = 0, y = 0, width = 0, height = 0;  // the part it holds, in the layer's pixels
        int textureWidth = 0, textureHeight = 0;  // at least the part's size
        uint64_t lastKey = 0;                     // the layer's key in the last frame it was drawn
        bool seen = false;
        long lastUsed = 0;
    };
    void SetBlend(int mode);
    void DrawPendingTriangles();
    void DrawStraight(int x, int y, int width, int height, Vec2 origin,
                      const std::function<void(Vec2)>& draw);
    bool BlendRectangle(int x, int y, int width, int height, uint32_t rgb, uint8_t alpha);
    FrameSize windowSize() const;
    void DropFrameTexture();
    void DropKept();
    void ClearIfPending();
    FrameSize frameSize() const;

    SDL_Renderer* m_renderer;
    bool m_software = false;  // SDL's software renderer, which fills every pixel itself
    int m_blend = -1;         // the draw blend mode last set, so unchanged ones cost nothing
    // Filled triangles that follow each other with the same blending are drawn as one
    // geometry call, each vertex with its shape's colour: on OpenGL one draw call instead of
    // one per shape. Anything else drawn, and any change of target or clip, draws them
    // first, so the order of what is drawn is the order it was asked for.
    std::vector<SDL_Vertex> m_pending;  // kept between frames: no allocation per shape
    int m_pendingBlend = -1;            // the blending m_pending is drawn with
    // Captions are drawn white once and tinted per draw; unused ones go after a few frames.
    std::map<std::pair<int, std::string>, CachedText> m_texts;
    long m_frame = 0;
    // Set while the frame differs from the window: drawn into, then scaled onto the window.
    SDL_Texture* m_frameTexture = nullptr;
    FrameSize m_frameSize;
    Rect m_placement;
    // The copy DrawKept shows, what it holds, and the colour frames are cleared with.
    SDL_Texture* m_kept = nullptr;
    uint64_t m_keptKey = 0;
    FrameSize m_keptSize;
    Uint8Colour m_clear;
    std::map<uint64_t, KeptLayerCopy> m_layers;
    std::map<uint32_t, ColourFill> m_fills;  // by 0xRRGGBB; unused ones go after a few frames
    // The layers drawn into the frame's kept copy when it was last drawn: while that copy is
    // shown they are on the screen too, so their copies are kept for when the view moves on.
    std::vector<uint64_t> m_layersInKept;
    bool m_drawingKept = false;  // DrawKept's draw is running into m_kept
    long m_layerCopiesDrawn = 0;
    long m_layerTexturesMade = 0;
    int m_largestCopy = 4096;     // pixels a side of a layer's copy: what phones' WebGL takes
    bool m_clearPending = false;  // Clear was asked for and nothing drawn since
};

}  // namespace engine
