// Presses, releases and clicks: which button hears them, and when.

#include "InterfaceFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/EventSystem.h"

namespace leverleap::testing {
namespace {

using engine::EventSystem;
using engine::Vec2;

// Sends pointer events to two overlapping buttons and checks which of them hears a press, a
// release or a click. Events are queued first and take effect in the next `Step`, so tests that
// care about order step between them. `bottom` spans x 0..200 and `top` 150..350, both over y
// 0..100. That makes (175, 50) a point on both, (300, 50) on `top` alone and (50, 50) on `bottom`
// alone.
class ButtonTest : public InterfaceTest {
protected:
    // Two buttons overlapping over x 150..200; "Top" is made later, so it is drawn over.
    void SetUp() override {
        InterfaceTest::SetUp();
        AddButton(bottom, "Bottom", {0, 0}, {200, 100});
        AddButton(top, "Top", {150, 0}, {200, 100});
    }

public:
    // Public because the case lambdas below reach them through a `ButtonTest&`. A `TEST_F` body
    // belongs to a derived class, which may not use protected members through a reference to its
    // base.
    Counted bottom, top;
};

TEST_F(ButtonTest, AClickOnOverlappingButtonsReachesOnlyTheTopOne) {
    struct Case {
        const char* what;
        std::function<void(ButtonTest&)> arrange;
        int topClicks, bottomClicks;
    };
    // Hiding the object or clearing `raycastTarget` takes `top` out of the pointer's way, and the
    // click falls through to `bottom`. Switching off only the button leaves its image in the way,
    // so neither button is clicked.
    const Case cases[] = {
        {"both shown", [](ButtonTest&) {}, 1, 0},
        {"top hidden", [](ButtonTest& t) { t.top.button->gameObject().SetActive(false); }, 0, 1},
        {"top's image lets the pointer through",
         [](ButtonTest& t) {
             t.top.button->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
         },
         0, 1},
        {"top drawn first", [](ButtonTest& t) { t.top.button->transform().SetAsFirstSibling(); }, 0,
         1},
        {"top not interactable: it still covers the bottom one",
         [](ButtonTest& t) { t.top.button->interactable = false; }, 0, 0},
        {"top's button disabled: the press goes to no button",
         [](ButtonTest& t) { t.top.button->SetEnabled(false); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes whatever the case before arranged, including the sibling order. It has to come
        // before `arrange`, or it would wipe out the case's own change.
        top.button->gameObject().SetActive(true);
        top.button->SetEnabled(true);
        top.button->interactable = true;
        top.button->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
        top.button->transform().SetAsLastSibling();
        top.clicks = bottom.clicks = 0;
        c.arrange(*this);
        Tap({175, 50});
        EXPECT_EQ(top.clicks, c.topClicks);
        EXPECT_EQ(bottom.clicks, c.bottomClicks);
    }
}

TEST_F(ButtonTest, ANonInteractableButtonFiresNothing) {
    top.button->interactable = false;
    Tap({300, 50});
    // None of the counts can be negative, so a sum of 0 means that each one is 0.
    EXPECT_EQ(top.clicks + top.downs + top.ups, 0);
    EXPECT_EQ(EventSystem::currentSelected, nullptr);
    // The same tap now clicks, which shows that the flag is looked at on each press and that the
    // ignored one left nothing stuck.
    top.button->interactable = true;
    Tap({300, 50});
    EXPECT_EQ(top.clicks, 1);
}

TEST_F(ButtonTest, PressThenReleaseInThatOrder) {
    std::vector<std::string> heard;
    top.button->onPointerDown.AddListener([&] { heard.push_back("down"); });
    top.button->onPointerUp.AddListener([&] { heard.push_back("up"); });
    top.button->onClick.AddListener([&] { heard.push_back("click"); });

    PointerDown(At({300, 50}));
    // Only the press has been queued so far, so "down" must be heard alone. The click waits for
    // the release.
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(top.button->isPressed());
    EXPECT_EQ(EventSystem::currentSelected, &top.button->gameObject());
    Step(5);  // holding fires nothing more
    PointerUp();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FALSE(top.button->isPressed());
    EXPECT_EQ(EventSystem::currentSelected, &top.button->gameObject()) << "the last pressed";
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
    PointerDown(At({300, 50}));
    Step();
    // Queued with its own position, over neither button. The release still goes to the button that
    // was pressed, but a click also needs the pointer to be over it.
    engine::Input::QueuePointerUp(At({600, 400}));
    Step();
    EXPECT_EQ(top.downs, 1);
    EXPECT_EQ(top.ups, 1);
    EXPECT_EQ(top.clicks, 0);

    // Pressing on nothing leaves nothing selected.
    Tap({900, 500});
    EXPECT_EQ(EventSystem::currentSelected, nullptr);
}

TEST_F(ButtonTest, AQuickTapInOneFrameStillClicks) {
    // Press and release are both queued before one `Step`, so they must be handled as two events
    // in order. Looking only at the pointer's state at the end of the frame would miss the tap.
    PointerDown(At({300, 50}));
    engine::Input::QueuePointerUp(At({300, 50}));
    Step();
    EXPECT_EQ(top.clicks, 1);
}

TEST_F(ButtonTest, RemoveAllListenersSilencesTheButton) {
    int late = 0;
    // This also drops the listener behind `top.clicks`, which is why that count stays 0 while the
    // listener added afterwards is called.
    top.button->onClick.RemoveAllListeners();
    top.button->onClick.AddListener([&] { ++late; });
    Tap({300, 50});
    EXPECT_EQ(top.clicks, 0);
    EXPECT_EQ(late, 1);
}

TEST_F(ButtonTest, AListenerMayChangeTheButtonsItIsCalledFrom) {
    // Removing its own listeners and destroying its object while clicked is safe, and a
    // button switched off by its pointer-up listener does not click.
    top.button->onClick.AddListener([this] {
        // Runs from inside the `onClick` call, so the listener list is emptied while it is being
        // called and must cope with losing the entry in use.
        top.button->onClick.RemoveAllListeners();
        engine::Destroy(top.button->gameObject());
    });
    Tap({300, 50});
    EXPECT_EQ(top.clicks, 1);
    EXPECT_EQ(engine::GameObject::Find("Top"), nullptr);

    // The release is announced before the click, so `interactable` has to be checked again between
    // the two.
    bottom.button->onPointerUp.AddListener([this] { bottom.button->interactable = false; });
    Tap({50, 50});
    EXPECT_EQ(bottom.ups, 1);
    EXPECT_EQ(bottom.clicks, 0);
}

TEST_F(ButtonTest, AHigherCanvasIsHitFirst) {
    auto& overlay = Make("Overlay");
    // `Cover` lies over part of `bottom` but on another canvas, so the sorting orders, 10 against
    // 0, decide who is hit.
    overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
    Counted cover;
    AddButton(cover, "Cover", {0, 0}, {100, 100}, &overlay.transform());
    canvas->sortingOrder = 0;
    Tap({50, 50});
    EXPECT_EQ(cover.clicks, 1);
    EXPECT_EQ(bottom.clicks, 0);
}

TEST_F(ButtonTest, APressedButtonLooksPressed) {
    // Calls come in drawing order, so index 0 is `bottom`'s image and index 1 is `top`'s.
    auto colourOf = [](const engine::NullRenderer& r, size_t i) { return r.calls().at(i).colour; };
    engine::NullRenderer renderer;
    top.button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    top.button->gameObject().GetComponent<engine::Image>()->color = {1, 0.8f, 0.6f, 1};
    PointerDown(At({300, 50}));
    Step();
    engine::SceneRenderer::Render(renderer);
    // The pressed colour multiplies the image's own: (1, 0.8, 0.6) times 0.5 gives (0.5, 0.4,
    // 0.3).
    EXPECT_EQ(colourOf(renderer, 1), (engine::Color{0.5f, 0.4f, 0.3f, 1}));
    PointerUp();
    Step();
    engine::SceneRenderer::Render(renderer);
    EXPECT_EQ(colourOf(renderer, 1), (engine::Color{1, 0.8f, 0.6f, 1}));
    top.button->interactable = false;
    // Drawn again without a `Step`, so the disabled look must follow from the button's state at
    // drawing time. The image's alpha is 1, which leaves `disabledColor.a` unchanged.
    engine::SceneRenderer::Render(renderer);
    EXPECT_EQ(colourOf(renderer, 1).a, top.button->disabledColor.a);
}

}  // namespace
}  // namespace leverleap::testing
