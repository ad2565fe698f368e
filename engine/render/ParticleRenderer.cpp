#include "engine/render/ParticleRenderer.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Colour steps over a life: fine enough that a fade looks smooth.
constexpr int kBands = 10;
constexpr int kSides = 6;
// Particles wholly this far outside the frame are not drawn (as for sprites: SDL's filler
// rounds corners to whole pixels, so what ends nearer is drawn as before).
constexpr float kCullMargin = 2;
}  // namespace

void ParticleRenderer::Draw(Renderer& renderer, ParticleSystem& system, const Camera& camera) {
    system.Simulate();
    if (system.particles().empty()) return;
    static const std::array<Vec2, kSides> corners = [] {
        std::array<Vec2, kSides> c{};
        for (int i = 0; i < kSides; ++i) {
            const float a = static_cast<float>(i) * 2 * Mathf::PI / kSides;
            c[static_cast<size_t>(i)] = {std::cos(a), -std::sin(a)};
        }
        return c;
    }();
    std::array<std::vector<Vec2>, kBands> bands;
    const float ppu = camera.pixelsPerUnit();
    const Vec2 frame = renderer.outputSize();
    const Vec3 eye = camera.transform().position();  // Camera::WorldToScreenPoint, read once
    const auto toScreen = [&](Vec2 world) {
        return Vec2{(world.x - eye.x) * ppu + static_cast<float>(Screen::width) * 0.5f,
                    static_cast<float>(Screen::height) * 0.5f - (world.y - eye.y) * ppu};
    };
    for (const Particle& p : system.particles()) {
        const float life = ParticleSystem::LifeFraction(p);
        const int band = std::min(kBands - 1, static_cast<int>(life * kBands));
        const float radius = system.SizeAt(life) * 0.5f * ppu;
        if (radius <= 0) continue;
        const Vec2 c = toScreen(p.position);
        if (c.x + radius < -kCullMargin || c.y + radius < -kCullMargin ||
            c.x - radius > frame.x + kCullMargin || c.y - radius > frame.y + kCullMargin)
            continue;  // out of view: it would cost the renderer and show nothing
        std::vector<Vec2>& out = bands[static_cast<size_t>(band)];
        for (int i = 0; i < kSides; ++i) {
            out.push_back(c);
            out.push_back(c + corners[static_cast<size_t>(i)] * radius);
            out.push_back(c + corners[static_cast<size_t>((i + 1) % kSides)] * radius);
        }
    }
    for (int b = 0; b < kBands; ++b) {
        const std::vector<Vec2>& points = bands[static_cast<size_t>(b)];
        if (points.empty()) continue;
        const Color colour = system.ColorAt((static_cast<float>(b) + 0.5f) / kBands);
        if (colour.a > 0) renderer.FillTriangles(points, colour);
    }
}

}  // namespace engine
