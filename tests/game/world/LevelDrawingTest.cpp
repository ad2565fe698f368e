// Shipped levels drawn in the window's renderer on SDL's offscreen driver, frame after frame:
// what the renderer keeps from one frame to the next (the still backdrop, the ground, the
// levers) and shows from its copy gives the frame a window that has kept nothing draws,
// pixel for pixel, while the hero stands, charges and flies.

#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class LevelDrawingTest : public GamePlayTest {
protected:
    void TearDown() override {
        window.reset();
        engine::Window::ShutDown();
        GamePlayTest::TearDown();
    }
    void Open() {
        window.reset();
        engine::Window::ShutDown();
        engine::WindowSettings settings;
        settings.offscreen = true;
        std::string error;
        window = engine::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
    }
    std::vector<uint8_t> Frame() {
        engine::SceneRenderer::Render(window->renderer());
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        EXPECT_TRUE(window->renderer().ReadFrame(rgba, w, h, error)) << error;
        window->Present();
        return rgba;
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(LevelDrawingTest, FramesShownFromWhatIsKeptLookAsDrawnAnew) {
    for (int level : {2, 49}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PastTheTutorial(level);
        LoadLevel();
        Open();
        // Each game frame is drawn three times in a row (drawn, kept, shown from the copy),
        // then by a fresh window.
        auto check = [&](const char* what) {
            std::vector<std::vector<uint8_t>> frames;
            for (int i = 0; i < 3; ++i) frames.push_back(Frame());
            Open();
            const auto fresh = Frame();
            for (size_t i = 0; i < frames.size(); ++i)
                EXPECT_TRUE(frames[i] == fresh) << what << ", drawing " << i;
        };
        check("standing");
        Hold();
        for (int i = 0; i < 4; ++i) {
            // The bar and the dotted line move over what stands still; the frames between
            // are drawn too, as a window would.
            Frame();
            Step(7);
            Frame();
            check("charging");
        }
        Release();
        // The flight, the camera's travel to the next lever and the landing.
        for (int i = 0; i < 12; ++i) {
            Frame();
            Step(25);
            check("in flight");
        }
    }
}

}  // namespace
}  // namespace leverleap::testing
