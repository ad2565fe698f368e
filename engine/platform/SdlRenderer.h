#pragma once
// The renderer of the window (and of offscreen screenshots), on SDL's 2D renderer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

    /// Writes the frame drawn so far (before Present) to a PNG; false with error set.
    bool SavePng(const std::string& file, std::string& error);
    /// The frame drawn so far as opaque RGBA bytes, row by row from the top; false with
    /// error set.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    void SetBlend(int mode);

    SDL_Renderer* m_renderer;
    int m_blend = -1;  // the draw blend mode last set, so unchanged ones cost nothing
    std::vector<SDL_Vertex> m_vertices;  // kept between draws: no allocation per shape
    // Captions are drawn white once and tinted per draw; unused ones go after a few frames.
    std::map<std::pair<int, std::string>, CachedText> m_texts;
    long m_frame = 0;
};

}  // namespace engine
