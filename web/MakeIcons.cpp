// Draws the home-screen icons of the browser build with the game's own renderer: a lever on
// its pivot with the hero about to leap, on the game's night-blue. Run at build time:
//     leverleap_web_icons OUT_DIR     (writes icon-192.png and icon-512.png)

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Window.h"

namespace {

using engine::Color;
using engine::Vec2;

void Quad(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// A bar from p to q, thick across.
void Bar(std::vector<Vec2>& out, Vec2 p, Vec2 q, float thick) {
    const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
    const Vec2 n{-dy / len * thick / 2, dx / len * thick / 2};
    Quad(out, {p.x + n.x, p.y + n.y}, {q.x + n.x, q.y + n.y}, {q.x - n.x, q.y - n.y},
         {p.x - n.x, p.y - n.y});
}

void Disc(std::vector<Vec2>& out, Vec2 c, float r) {
    constexpr int kSides = 48;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * i / kSides, a1 = 6.2831853f * (i + 1) / kSides;
        out.insert(out.end(), {c,
                               {c.x + r * std::cos(a0), c.y + r * std::sin(a0)},
                               {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}});
    }
}

bool Draw(int size, const std::string& file) {
    std::string error;
    engine::WindowSettings settings;
    settings.offscreen = true;
    settings.width = settings.height = size;
    auto window = engine::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "leverleap_web_icons: %s\n", error.c_str());
        return false;
    }
    auto& r = window->renderer();
    const float s = static_cast<float>(size) / 100;  // drawn on a 100 x 100 grid
    r.Clear(Color{0.106f, 0.165f, 0.29f, 1});
    std::vector<Vec2> shape;
    Quad(shape, {0, 78 * s}, {100 * s, 78 * s}, {100 * s, 100 * s}, {0, 100 * s});
    r.FillTriangles(shape, Color{0.22f, 0.5f, 0.3f, 1});  // the ground
    shape.clear();
    shape.insert(shape.end(), {{50 * s, 58 * s}, {60 * s, 78 * s}, {40 * s, 78 * s}});
    r.FillTriangles(shape, Color{0.55f, 0.36f, 0.2f, 1});  // the pivot
    shape.clear();
    Bar(shape, {14 * s, 70 * s}, {86 * s, 46 * s}, 7 * s);
    r.FillTriangles(shape, Color{0.85f, 0.6f, 0.3f, 1});  // the lever
    shape.clear();
    Disc(shape, {24 * s, 50 * s}, 9 * s);
    r.FillTriangles(shape, Color{1, 0.79f, 0.25f, 1});  // the hero
    shape.clear();
    Disc(shape, {27 * s, 48 * s}, 2 * s);
    r.FillTriangles(shape, Color{0.1f, 0.1f, 0.15f, 1});  // his eye
    shape.clear();
    for (int i = 0; i < 4; ++i) {  // the dotted path of his leap
        const float t = 0.2f + 0.2f * i;
        const Vec2 at{24 * s + t * 60 * s, 40 * s - std::sin(t * 3.14159f) * 26 * s};
        Disc(shape, at, 2.2f * s);
    }
    r.FillTriangles(shape, Color{1, 1, 1, 0.9f});
    if (!r.SavePng(file, error)) {
        std::fprintf(stderr, "leverleap_web_icons: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: leverleap_web_icons OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = Draw(192, dir + "/icon-192.png") && Draw(512, dir + "/icon-512.png");
    engine::Window::ShutDown();
    return ok ? 0 : 1;
}
