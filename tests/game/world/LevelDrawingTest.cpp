// Shipped levels drawn in the window's renderer on SDL's offscreen driver, frame after frame:
// what the renderer keeps from one frame to the next (the still backdrop, the ground, the
// levers) and shows from its copy gives the frame a window that has kept nothing draws,
// pixel for pixel, while the hero stands and charges; while the view travels, the layers
// moving as one are shown from copies placed in whole pixels, so only their edges may stand
// a pixel off.

#include <algorithm>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "game/world/BackGroundMove.h"
#include "game/world/CameraZoom.h"
#include "support/GamePlayFixture.h"
#include "support/WindowFrames.h"

namespace leverleap::testing {
namespace {

// How a frame shown from kept copies differs from one drawn anew: the pixels that differ, and
// those of them that match no pixel of the new frame within one pixel across or up and down
// (a layer's copy placed a fraction of a pixel off moves its edges by at most one pixel).
struct Differences {
    size_t differ = 0, unmatched = 0;
};

Differences Compare(const std::vector<uint8_t>& kept, const std::vector<uint8_t>& fresh, int width,
                    int height) {
    Differences d;
    auto same = [&](int x, int y, int fx, int fy) {
        if (fx < 0 || fy < 0 || fx >= width || fy >= height) return false;
        const size_t a = (static_cast<size_t>(y) * width + x) * 4;
        const size_t b = (static_cast<size_t>(fy) * width + fx) * 4;
        return std::equal(kept.begin() + a, kept.begin() + a + 4, fresh.begin() + b);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (same(x, y, x, y)) continue;
            ++d.differ;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = same(x, y, x + dx, y + dy);
            if (!near) ++d.unmatched;
        }
    return d;
}

class LevelDrawingTest : public GamePlayTest {
protected:
    void TearDown() override {
        window.reset();
        engine::Window::ShutDown();
        GamePlayTest::TearDown();
    }
    void Open() { ReopenOffscreenWindow(window); }
    std::vector<uint8_t> Frame() { return DrawnFrame(*window); }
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
        auto check = [&](const char* what, bool travelling = false) {
            std::vector<std::vector<uint8_t>> frames;
            for (int i = 0; i < 3; ++i) frames.push_back(Frame());
            Open();
            const auto fresh = Frame();
            const engine::Vec2 size = window->renderer().outputSize();
            const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            for (size_t i = 0; i < frames.size(); ++i) {
                if (!travelling) {
                    EXPECT_TRUE(frames[i] == fresh) << what << ", drawing " << i;
                    continue;
                }
                ASSERT_EQ(frames[i].size(), fresh.size());
                const Differences d = Compare(frames[i], fresh, w, h);
                EXPECT_EQ(d.unmatched, 0u) << what << ", drawing " << i;
                // Edges only: a few rows' worth of pixels, fewer than one in two hundred.
                EXPECT_LT(d.differ, static_cast<size_t>(w) * h / 200) << what << ", drawing " << i;
            }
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
            check("in flight", true);
        }
        // Each layer's tiles, those in view among them, moved one by one past its last
        // while the view stands: the layers' copies are drawn again.
        ASSERT_TRUE(BackGroundMove::instance);
        for (int i = 0; i < 2; ++i) BackGroundMove::instance->CheckBackGround(1000);
        check("a tile swapped", true);
    }
}

// The view zooming onto the hero after a fall scales every layer each frame: each frame of
// the zoom is drawn straight, with no copy made, and looks as the same frame drawn again
// from the copies made once it holds, and as a fresh window draws it; once the zoom ends
// the copies are kept and shown.
TEST_F(LevelDrawingTest, AZoomsFramesLookAsDrawnAnewAndMakeNoCopies) {
    PastTheTutorial(49);
    LoadLevel();
    Open();
    Frame();
    Frame();  // the layers' copies made while the view stands
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    auto* zoom = camera->GetComponent<CameraZoom>();
    ASSERT_TRUE(zoom);
    zoom->CamZoom();
    const float before = camera->orthographicSize;
    int zooming = 0;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float size = camera->orthographicSize;
        Step();
        const bool scaled = camera->orthographicSize != size;
        zooming += scaled ? 1 : 0;
        const long copies = window->renderer().layerCopiesDrawn();
        const auto straight = Frame();
        if (scaled) {
            EXPECT_EQ(window->renderer().layerCopiesDrawn(), copies) << "while zooming";
        }
        // Drawn again with nothing changed: the copies are made, then shown.
        const auto kept = Frame();
        const auto shown = Frame();
        EXPECT_TRUE(straight == kept);
        EXPECT_TRUE(straight == shown);
        if (frame == 5) {
            Open();
            EXPECT_TRUE(Frame() == straight) << "a fresh window";
        }
    }
    EXPECT_LT(camera->orthographicSize, before);
    EXPECT_GT(zooming, 5) << "the view's scale changed frame after frame";
    // The zoom over: frames shown from the copies, none drawn again.
    Step();
    Frame();
    const long copies = window->renderer().layerCopiesDrawn();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        Frame();
    }
    EXPECT_EQ(window->renderer().layerCopiesDrawn(), copies) << "after the zoom";
}

}  // namespace
}  // namespace leverleap::testing
