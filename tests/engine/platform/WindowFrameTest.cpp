// The frame inside the window: a scene starts on the window's shape, kept between 4:3 and
// 2.4:1; a window resized while it runs shows the same frame scaled, and the pointer lands
// on the frame where it shows.

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameFit.h"
#include "engine/platform/Window.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::FrameFit;
using engine::FrameSize;
using engine::Rect;

}  // namespace
}  // namespace leverleap::testing

namespace engine {
void PrintTo(const FrameSize& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}
}  // namespace engine

namespace leverleap::testing {
namespace {

TEST(FrameFitTest, AFrameKeepsTheWindowsShapeWithinTheShapesAllowed) {
    struct Case {
        FrameSize window, frame;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}},    // 16:9
        {{2400, 1080}, {2400, 1080}},  // a wide phone
        {{1024, 768}, {1024, 768}},    // 4:3, the narrowest
        {{2592, 1080}, {2592, 1080}},  // 2.4:1, the widest
        {{1600, 600}, {1440, 600}},    // wider: the sides are cut
        {{900, 800}, {900, 675}},      // narrower: the top and bottom are cut
        {{3000, 10}, {24, 10}},
        {{0, 720}, {0, 720}},  // a window minimised to nothing stays as it is
    };
    for (const Case& c : cases) {
        const FrameSize got = FrameFit::FrameFor(c.window);
        EXPECT_EQ(got.width, c.frame.width) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(got.height, c.frame.height) << c.window.width << "x" << c.window.height;
    }
}

TEST(FrameFitTest, AFrameShowsAsLargeAsFitsCentred) {
    struct Case {
        FrameSize frame, window;
        Rect placement;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},
        {{1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}},
        {{1280, 720}, {1600, 600}, {(1600 - 3200 / 3.0f) / 2, 0, 3200 / 3.0f, 600}},
        {{1280, 720}, {800, 900}, {0, 225, 800, 450}},
    };
    for (const Case& c : cases) {
        const Rect got = FrameFit::Placement(c.frame, c.window);
        EXPECT_NEAR(got.x, c.placement.x, 1e-3f);
        EXPECT_NEAR(got.y, c.placement.y, 1e-3f);
        EXPECT_NEAR(got.width, c.placement.width, 1e-3f);
        EXPECT_NEAR(got.height, c.placement.height, 1e-3f);
    }
}

class WindowFrameTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder(
            "Blank", [](engine::Scene&) { engine::GameObject::Create("Thing"); });
        engine::WindowSettings settings;
        settings.offscreen = true;
        std::string error;
        window = engine::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        window.reset();
        engine::Window::ShutDown();
        HeadlessTest::TearDown();
    }
    void Load() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Blank"));
        window->PumpEvents();
    }
    static FrameSize ScreenSize() { return {engine::Screen::width, engine::Screen::height}; }
    // A left click at a window point, through SDL's own queue.
    void ClickAt(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        window->PumpEvents();
        Step();
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowFrameTest, AResizeShowsTheRunningScenesFrameScaledAndTheNextSceneTakesTheNewShape) {
    Load();
    ASSERT_EQ(ScreenSize(), (FrameSize{1280, 720}));
    window->Resize(1600, 600);
    window->PumpEvents();
    EXPECT_EQ(ScreenSize(), (FrameSize{1280, 720})) << "the running scene keeps its frame";
    // The frame is still drawn whole, at its own size.
    window->renderer().Clear({1, 0, 0, 1});
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(window->renderer().ReadFrame(rgba, w, h, error)) << error;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(rgba[(719 * 1280 + 1279) * 4], 255) << "the far corner is drawn";
    window->Present();

    // The frame shows 1066.7 x 600 from x 266.7: the window's centre is the frame's.
    ClickAt(800, 300);
    EXPECT_NEAR(engine::Input::mousePosition().x, 640, 1);
    EXPECT_NEAR(engine::Input::mousePosition().y, 360, 1);

    Load();
    EXPECT_EQ(ScreenSize(), (FrameSize{1440, 600})) << "2.4:1, the widest frame, in the window";
    window->Resize(1280, 720);
    Load();
    EXPECT_EQ(ScreenSize(), (FrameSize{1280, 720})) << "back to filling the window";
    ASSERT_TRUE(window->renderer().ReadFrame(rgba, w, h, error)) << error;
    EXPECT_EQ(w, 1280);
}

}  // namespace
}  // namespace leverleap::testing
