/*
 * Records draw calls in order, each with its own copy of the points or text and the clip in force
 * at that moment.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::Clear(Color colour) {
    // The clip is left alone, so one set earlier still applies to the new list.
    m_calls.clear();
    m_clear = colour;
}

void NullRenderer::FillTriangles(const std::vector<Vec2>& points, Color colour) {
    m_calls.push_back({DrawCall::Kind::Triangles, points, colour, {}, 0, m_clip});
}

void NullRenderer::DrawText(std::string_view utf8, int pixelSize, Vec2 topLeft, Color colour) {
    m_calls.push_back(
        {DrawCall::Kind::Text, {topLeft}, colour, std::string(utf8), pixelSize, m_clip});
}

}  // namespace engine
