// What the window's events become: one pointer from mouse or touch, keys, focus and pause.

#include "engine/core/Application.h"
#include "engine/platform/PlatformEvents.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Input;
using engine::PlatformEvent;
using K = PlatformEvent::Kind;

// Builds an event with the fields most cases need. A mouse position is in window points, a
// finger's is a fraction of the window from 0 to 1; key, repeat, fromTouch and primaryButton keep
// their defaults unless a test sets them.
PlatformEvent Ev(K kind, engine::Vec2 at = {}, int64_t finger = 0) {
    PlatformEvent e;
    e.kind = kind;
    e.position = at;
    e.finger = finger;
    return e;
}

// The handler carries state from one event to the next, such as the sizes and the finger that is
// the pointer, so each test gets a new one. Input is read after a Step that follows the handled
// events.
class PlatformEventsTest : public HeadlessTest {
protected:
    engine::PlatformEvents events;
};

TEST_F(PlatformEventsTest, MousePointsBecomePixelsOnAHighDpiScreen) {
    events.SetSizes({640, 360}, {1280, 720});
    events.Handle(Ev(K::MouseDown, {100, 50}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{200, 100}));
    PlatformEvent right = Ev(K::MouseUp, {100, 50});
    // The release of another button must not end the press made above, so button 0 still counts as
    // held after the step.
    right.primaryButton = false;
    events.Handle(right);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "only the left button is the pointer";
}

TEST_F(PlatformEventsTest, InAFrameShownSmallerThanTheWindowThePointerIsInTheFramesPixels) {
    // A 1280 x 720 frame shown 1066.7 x 600 in the middle of a high-DPI 1600 x 600 window.
    events.SetSizes({800, 300}, {1600, 600});
    // At full height the 16:9 frame is 600 x 16 / 9 = 1066.7 pixels wide, which leaves a bar of
    // 266.7 on each side and a scale of 1280 / 1066.7 = 1.2.
    events.SetFrame({1280, 720}, {800 - 1600 / 3.0f, 0, 3200 / 3.0f, 600});
    struct Case {
        const char* what;
        PlatformEvent event;
        engine::Vec2 at;
    };
    // The mouse at 400 points is at pixel 800, and (800 - 266.7) x 1.2 = 640. The finger at 0.05
    // is at pixel 80, which gives -224: a point over the bar is passed on as it is, not clamped to
    // the frame. The order matters, as the last case moves the finger that the one before put
    // down.
    const Case cases[] = {
        {"mouse at the centre", Ev(K::MouseMove, {400, 150}), {640, 360}},
        {"mouse at the frame's corner", Ev(K::MouseMove, {800 / 6.0f, 300}), {0, 720}},
        {"finger at the centre", Ev(K::FingerDown, {0.5f, 0.5f}, 3), {640, 360}},
        {"finger over the left bar", Ev(K::FingerMove, {0.05f, 0.5f}, 3), {-224, 360}},
    };
    for (const Case& c : cases) {
        events.Handle(c.event);
        Step();
        EXPECT_NEAR(Input::mousePosition().x, c.at.x, 0.5f) << c.what;
        EXPECT_NEAR(Input::mousePosition().y, c.at.y, 0.5f) << c.what;
    }
}

TEST_F(PlatformEventsTest, ATouchCountsOnce) {
    events.SetSizes({1280, 720}, {1280, 720});
    events.Handle(Ev(K::FingerDown, {0.5f, 0.25f}, 7));
    // The mouse event that comes along with a touch, at the same place: 0.5 x 1280 = 640 and 0.25
    // x 720 = 180. Marked as coming from touch, it must not count as a second press.
    PlatformEvent twin = Ev(K::MouseDown, {640, 180});
    twin.fromTouch = true;
    events.Handle(twin);
    events.Handle(Ev(K::FingerDown, {0.9f, 0.9f}, 8));  // a second finger
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{640, 180}));

    events.Handle(Ev(K::FingerUp, {0.9f, 0.9f}, 8));
    events.Handle(Ev(K::FingerMove, {0.25f, 0.5f}, 7));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger's lift is not the pointer's";
    EXPECT_EQ(Input::mousePosition(), (engine::Vec2{320, 360}));

    // The twin's release comes before the finger's own, and both fall into one step, which must
    // show a single release.
    twin.kind = K::MouseUp;
    events.Handle(twin);
    events.Handle(Ev(K::FingerUp, {0.25f, 0.5f}, 7));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(PlatformEventsTest, KeysAndTheBackKey) {
    struct Case {
        const char* name;
        std::optional<engine::KeyCode> key;
    };
    const Case cases[] = {
        {"Escape", engine::KeyCode::Escape},  {"AC Back", engine::KeyCode::Escape},
        {"Space", engine::KeyCode::Space},    {"Return", engine::KeyCode::Return},
        {"Left", engine::KeyCode::LeftArrow}, {"Q", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::PlatformEvents::KeyFor(c.name), c.key) << c.name;

    PlatformEvent back = Ev(K::KeyDown);
    back.key = "AC Back";
    events.Handle(back);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    // No key-up came in between, so the key is still held and the repeat must not look like a new
    // press.
    back.repeat = true;
    events.Handle(back);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape)) << "a held key repeats nothing";
}

TEST_F(PlatformEventsTest, FocusMinimiseAndClose) {
    struct Hooks : engine::Component {
        std::vector<std::string> heard;
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    };
    auto& hooks = Make("Hooks").AddComponent<Hooks>();
    events.Handle(Ev(K::FocusLost));
    events.Handle(Ev(K::Minimized));
    // Minimising and restoring are each sent twice, but the hooks may hear only one pause and one
    // resume, in the order of the events.
    events.Handle(Ev(K::Minimized));
    Step();
    EXPECT_TRUE(engine::Application::isPaused());
    events.Handle(Ev(K::Restored));
    events.Handle(Ev(K::Restored));
    events.Handle(Ev(K::FocusGained));
    Step();
    EXPECT_EQ(hooks.heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    events.Handle(Ev(K::Quit));
    Step();
    EXPECT_TRUE(runner.loop().hasQuit());
}

}  // namespace
}  // namespace leverleap::testing
