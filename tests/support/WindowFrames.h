#pragma once
// Frames drawn by a real (offscreen) SDL window and read back, for the tests that compare
// what a window shows pixel for pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"

namespace leverleap::testing {

/// Shuts `window` (and SDL's video) down and opens a fresh offscreen window of the default
/// size in its place: one that has kept nothing from the frames before.
inline void ReopenOffscreenWindow(std::unique_ptr<engine::Window>& window) {
    window.reset();
    engine::Window::ShutDown();
    engine::WindowSettings settings;
    settings.offscreen = true;
    std::string error;
    window = engine::Window::Open(settings, error);
    ASSERT_TRUE(window) << error;
}

/// Draws the scenes into the window, reads the frame back (RGBA, row by row) and presents it.
inline std::vector<uint8_t> DrawnFrame(engine::Window& window) {
    engine::SceneRenderer::Render(window.renderer());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(window.renderer().ReadFrame(rgba, w, h, error)) << error;
    window.Present();
    return rgba;
}

}  // namespace leverleap::testing
