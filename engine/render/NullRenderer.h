#pragma once
// A renderer that draws nothing and remembers what it was asked to draw, so tests can check
// placement, colour and order without a window.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawCall {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::vector<Vec2> points;  // triangles, or the text's top-left corner
    Color colour;
    std::string text;
    int pixelSize = 0;
    std::optional<Rect> clip;
};

class NullRenderer : public Renderer {
public:
    /// Reports this output size, 1280 x 720 unless given.
    explicit NullRenderer(Vec2 size = {1280, 720}) : m_size(size) {}

    Vec2 outputSize() const override { return m_size; }
    void Clear(Color colour) override;
    void FillTriangles(const std::vector<Vec2>& points, Color colour) override;
    void DrawText(std::string_view utf8, int pixelSize, Vec2 topLeft, Color colour) override;
    void SetClip(std::optional<Rect> clip) override { m_clip = clip; }
    void Present() override { ++m_presented; }

    /// What the current frame drew, in order; Clear starts a new list.
    const std::vector<DrawCall>& calls() const { return m_calls; }
    /// The colour of the last Clear, and how many frames were presented.
    Color clearColour() const { return m_clear; }
    int presentedFrames() const { return m_presented; }

private:
    Vec2 m_size;
    std::vector<DrawCall> m_calls;
    std::optional<Rect> m_clip;
    Color m_clear;
    int m_presented = 0;
};

}  // namespace engine
