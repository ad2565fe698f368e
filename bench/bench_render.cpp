// The cost of drawing one busy frame through the SDL renderer on the offscreen driver: 200
// sprites of every shape and 50 texts on a canvas; and a frame of large translucent shapes.
// Both while the view moves, so that nothing is kept from the frame before.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The camera moves by a hair each frame, so that everything is drawn anew, as while the
// view travels: a frame that stands still is shown from the renderer's kept copy instead.
void SwayCamera() {
    static bool right = false;
    right = !right;
    Transform& camera = Camera::main()->transform();
    Vec3 at = camera.position();
    at.x = right ? 0.001f : 0.0f;
    camera.SetPosition(at);
}

void BuildBusyScene() {
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = engine::kMainCameraTag;
    camera.AddComponent<Camera>().orthographicSize = 3.06f;
    const Sprite shapes[] = {
        Sprite::Rectangle("rectangle", {0.5f, 0.3f}),
        Sprite::RoundedRectangle("rounded", {0.5f, 0.3f}, 0.08f),
        Sprite::Circle("circle", 0.4f),
        Sprite::Triangle("triangle", {0.4f, 0.4f}),
        Sprite::Polygon("notch",
                        {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {0, 0}, {-0.2f, 0.2f}}),
        Sprite::Polyline("zigzag", {{-0.2f, 0}, {0, 0.2f}, {0.2f, 0}}, 0.05f),
    };
    for (int i = 0; i < 200; ++i) {
        auto& o = GameObject::Create("sprite " + std::to_string(i));
        o.transform().SetPosition(
            {-5 + 0.5f * static_cast<float>(i % 20), -2.5f + 0.5f * static_cast<float>(i / 20), 0});
        o.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7)});
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = shapes[i % 6];
        s.color = {0.2f + 0.004f * static_cast<float>(i), 0.5f, 0.8f, 0.9f};
        s.sortingOrder = i % 3;
    }
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        auto& o = GameObject::Create("text " + std::to_string(i), &canvas.transform());
        o.AddComponent<RectTransform>().Place(
            {0, 0}, {20 + 250 * static_cast<float>(i % 5), 20 + 70 * static_cast<float>(i / 5)},
            {240, 60});
        auto& t = o.AddComponent<Text>();
        t.text = "Level <color=#ffd24a>" + std::to_string(i + 1) + "</color> gems " +
                 std::to_string(i * 37);
        t.fontSize = 24;
    }
}

void BM_BusyFrameOffscreen(benchmark::State& state) {
    HeadlessRunner runner;
    WindowSettings settings;
    settings.offscreen = true;
    std::string error;
    auto window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildBusyScene();
    runner.Step();
    for (auto _ : state) {
        SwayCamera();
        SceneRenderer::Render(window->renderer());
        window->Present();
    }
    state.SetItemsProcessed(state.iterations() * 250);
    window.reset();
    Window::ShutDown();
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);

// Large translucent shapes, the way a dimmed panel, smoke or a glow cover the screen: 20
// half-transparent discs and rounded boxes a third of the screen high.
void BM_LargeTranslucentShapesOffscreen(benchmark::State& state) {
    HeadlessRunner runner;
    WindowSettings settings;
    settings.offscreen = true;
    std::string error;
    auto window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = engine::kMainCameraTag;
    camera.AddComponent<Camera>().orthographicSize = 3.06f;
    for (int i = 0; i < 20; ++i) {
        auto& o = GameObject::Create("glow " + std::to_string(i));
        o.transform().SetPosition({-4 + 0.4f * static_cast<float>(i), i % 2 ? 1.0f : -1.0f, 0});
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite =
            i % 2 ? Sprite::Circle("disc", 2) : Sprite::RoundedRectangle("box", {3, 2}, 0.3f);
        s.color = {1, 0.9f, 0.6f, 0.3f};
    }
    runner.Step();
    for (auto _ : state) {
        SwayCamera();
        SceneRenderer::Render(window->renderer());
        window->Present();
    }
    window.reset();
    Window::ShutDown();
}
BENCHMARK(BM_LargeTranslucentShapesOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
