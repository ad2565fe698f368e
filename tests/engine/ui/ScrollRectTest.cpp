// Scroll views: normalized positions, dragging, gliding and the ends of the content.

#include "InterfaceFixture.h"
#include "engine/ui/ScrollRect.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;

// Drives a scroll view by setting its normalized position or by feeding it pointer moves, then
// reads back how far the content has shifted. Offset() is the common measure: it goes from 0 down
// to -600 on both axes, because content moves left and down as the view scrolls. Frames must be
// stepped for pointer input and gliding to take effect, while normalized positions show at once.
class ScrollRectTest : public InterfaceTest {
protected:
    // A 400 x 300 view at (100, 100) over 1000 x 900 of content, laid from the view's
    // bottom-left corner.
    void SetUp() override {
        InterfaceTest::SetUp();
        auto& view = Rect("Strip", {100, 100}, {400, 300});
        // Hit tests find graphics, and the content has none of its own, so this image is what a
        // drag on the bare strip lands on.
        view.gameObject().AddComponent<engine::Image>();
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        content = &Rect("Content", {0, 0}, {1000, 900}, &view.transform());
        scroll->content = content;
    }
    // Where the content's bottom-left corner sits, relative to the view's.
    Vec2 Offset() const { return content->canvasRect().min() - scroll->viewRect().min(); }
    // Leaves the pointer pressed, so a test can look at the view in mid-drag and must call
    // PointerUp itself to release. The moves are equal, one per frame, and the last lands exactly
    // on from + by.
    void Drag(Vec2 from, Vec2 by, int frames) {
        PointerDown(At(from));
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueuePointerMove(At(from + by * (static_cast<float>(i) / frames)));
            Step();
        }
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ANormalizedPositionMapsToTheContentsOffset) {
    struct Case {
        Vec2 normalized;
        Vec2 offset;  // 600 and 600 of content lie outside the view
    };
    // The offset is minus the normalized position times the overflow: 0.25 * (900 - 300) = 150
    // down.
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{1, 1}, {-600, -600}},
        {{0.5f, 0.25f}, {-300, -150}},
        {{-1, 2}, {0, -600}},  // clamped to the content's ends
    };
    for (const Case& c : cases) {
        scroll->SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(Offset().x, c.offset.x, 0.01f) << c.normalized.x;
        EXPECT_NEAR(Offset().y, c.offset.y, 0.01f) << c.normalized.y;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), std::clamp(c.normalized.x, 0.f, 1.f),
                    1e-5f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), std::clamp(c.normalized.y, 0.f, 1.f),
                    1e-5f);
    }
}

TEST_F(ScrollRectTest, TheMappingHoldsOnABiggerScreen) {
    engine::Screen::width = 2560;
    engine::Screen::height = 1440;
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(Offset().x, -300, 0.01f) << "in canvas units, whatever the pixels";
    // The same -300 units cover -600 pixels at this screen's scale of 2.
    EXPECT_NEAR(
        content->screenRect().x - scroll->GetComponent<engine::RectTransform>()->screenRect().x,
        -600, 0.01f);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
    // The overflow is now negative, 300 - 400 = -100. Used unclamped, position 1 would push the
    // content 100 units to the right.
    content->sizeDelta = {300, 200};
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(Offset(), (Vec2{0, 0}));
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
    Drag({300, 250}, {-200, 0}, 10);
    EXPECT_EQ(Offset(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentThenItGlidesToAStop) {
    scroll->vertical = false;
    Drag({400, 250}, {-200, 50}, 10);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(Offset().x, -200, 0.01f) << "the content follows the pointer";
    EXPECT_EQ(Offset().y, 0) << "a horizontal strip ignores vertical moves";
    EXPECT_LT(scroll->velocity.x, 0);

    PointerUp();
    Step();
    float released = Offset().x;
    float speed = std::fabs(scroll->velocity.x);
    Step(10);
    EXPECT_LT(Offset().x, released) << "it glides on after the release";
    EXPECT_LT(std::fabs(scroll->velocity.x), speed) << "and slows down";
    StepSeconds(10);
    // An exact zero: the glide has to end, not just become very slow.
    EXPECT_EQ(scroll->velocity.x, 0);
    float rest = Offset().x;
    Step(10);
    EXPECT_EQ(Offset().x, rest);
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsAtTheRelease) {
    scroll->inertia = false;
    Drag({400, 250}, {-200, 0}, 10);
    PointerUp();
    Step();
    // Sampled a frame after the release, so the frames that follow would show up any glide.
    float released = Offset().x;
    Step(20);
    EXPECT_EQ(Offset().x, released);
}

TEST_F(ScrollRectTest, TheContentStopsAtItsEnds) {
    Drag({450, 350}, {-350, -250}, 5);
    PointerUp();
    Step();
    // The view is only 400 wide, so it takes two drags of 350 to ask for 700. The vertical drags
    // add up to 500 of 600, which is why only x is checked.
    Drag({450, 350}, {-350, -250}, 5);  // more than the 600 that can be scrolled
    EXPECT_NEAR(Offset().x, -600, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    EXPECT_EQ(scroll->velocity.x, 0) << "an end takes the speed away";
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonIsNoClick) {
    Counted card;
    AddButton(card, "Card", {0, 0}, {100, 100}, &content->transform());
    // The card follows the pointer, which at the release is still over the spot of the card it
    // pressed. Only the drag keeps this from counting as a click.
    Drag({150, 150}, {-100, 0}, 5);
    EXPECT_NEAR(Offset().x, -100, 0.01f);
    PointerUp();
    Step();
    EXPECT_EQ(card.clicks, 0);

    // Half the card now lies left of the view, hidden there, and cannot be pressed there.
    content->SetAnchoredPosition({-50, 0});  // the card covers canvas x 50 .. 150
    // Both taps lie within the card's rect, but the view begins at x 100, so only the second is
    // inside it.
    Tap({75, 150});
    EXPECT_EQ(card.clicks, 0);
    Tap({125, 150});
    EXPECT_EQ(card.clicks, 1);
}

}  // namespace
}  // namespace leverleap::testing
