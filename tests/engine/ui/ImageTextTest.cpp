// Images with fills, and texts: colour tags, line breaks, alignment, measuring headless.

#include <cmath>

#include "InterfaceFixture.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"

namespace leverleap::testing {
namespace {

using engine::Color;
using engine::Vec2;

// Lays out images and texts under a canvas, draws them into a renderer that records its calls, and
// checks the clips, colours, sizes and positions recorded. Radial fills are checked by the area of
// their triangles, three points each, with absolute values so that clockwise and anticlockwise
// ones both count as positive. The parsing, measuring and line-breaking functions are also called
// directly, without a scene. Rects are given with y going up, while recorded positions have y
// going down the screen. Expected text positions are built from measured sizes, so they do not
// depend on one font's metrics.
float Area(const std::vector<Vec2>& t) {
    float area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        area += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                          (t[i + 1].y - t[i].y) * (t[i + 2].x - t[i].x)) *
                0.5f;
    return area;
}

class ImageTest : public InterfaceTest {
protected:
    engine::Image& MakeImage() {
        auto& rt = Rect("Bar", {100, 100}, {400, 200});
        return rt.gameObject().AddComponent<engine::Image>();
    }
    // Each call uses a new renderer, so the calls returned belong to this one drawing.
    engine::NullRenderer Draw() {
        engine::NullRenderer r;
        engine::SceneRenderer::Render(r);
        return r;
    }
};

TEST_F(ImageTest, ALinearFillShowsItsShareFromTheOrigin) {
    auto& image = MakeImage();  // on screen: x 100..500, y 420..620
    image.type = engine::ImageType::Filled;
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        engine::Rect window;
    };
    // The window is the part left visible. A quarter of 400 is 100 wide, starting at 100 from
    // origin 0 and at 500 - 100 = 400 from origin 1. Vertical origin 0 is the bottom edge, so half
    // of 200 starts at 620 - 100 = 520 on the screen.
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, 0.25f, {100, 420, 100, 200}},
        {engine::FillMethod::Horizontal, 1, 0.25f, {400, 420, 100, 200}},
        {engine::FillMethod::Vertical, 0, 0.5f, {100, 520, 400, 100}},
        {engine::FillMethod::Vertical, 1, 0.5f, {100, 420, 400, 100}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        auto r = Draw();
        ASSERT_EQ(r.calls().size(), 1u);
        // The clip is optional, so it must be known to be there before it is dereferenced.
        ASSERT_TRUE(r.calls()[0].clip);
        EXPECT_EQ(*r.calls()[0].clip, c.window) << c.origin << " " << c.amount;
    }
    // An empty fill makes no draw call at all, rather than one with an empty window.
    image.fillAmount = 0;
    EXPECT_TRUE(Draw().calls().empty());
}

TEST_F(ImageTest, ARadialFillCoversItsShareOfTheRect) {
    auto& image = MakeImage();
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Radial360;
    engine::Rect r{100, 420, 400, 200};
    for (int origin = 0; origin < 4; ++origin)
        for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 0.999f}) {
            image.fillOrigin = origin;
            image.fillAmount = amount;
            // Even origins turn clockwise and odd ones the other way, so both directions are
            // covered without another loop.
            image.fillClockwise = origin % 2 == 0;
            // A rect's share of area is not its share of angle, except by quadrants: check
            // the quarter marks exactly and the rest within their quadrants.
            float area = Area(image.RadialTriangles(r)) / (r.width * r.height);
            if (amount == 0.25f || amount == 0.5f) {
                EXPECT_NEAR(area, amount, 1e-4f) << origin << " " << amount;
            }
            // Rounds the amount down and up to whole quadrants. For 0.8, 3.2 quadrants give bounds
            // of 0.75 and 1, and for 0.1 they are 0 and 0.25. The small margin lets the exact
            // quarter marks pass too.
            EXPECT_GT(area, std::floor(amount * 4) / 4 - 1e-4f) << origin << " " << amount;
            EXPECT_LT(area, std::ceil(amount * 4) / 4 + 1e-4f) << origin << " " << amount;
        }
    // On a circle the share of area is the share of angle.
    image.sprite = engine::Sprite::Circle("dial", 1);
    image.fillAmount = 0.3f;
    engine::Rect square{0, 0, 200, 200};
    // The square holds a circle of radius 100, so 0.3 of it is about 9425. The allowance of 60,
    // under one percent, is for straight triangle edges standing in for the arc.
    EXPECT_NEAR(Area(image.RadialTriangles(square)), 0.3f * 3.14159265f * 100 * 100, 60.0f);
}

TEST_F(ImageTest, HiddenImagesAreNotDrawn) {
    auto& image = MakeImage();
    image.color = {1, 0, 0, 0.5f};
    EXPECT_EQ(Draw().calls().at(0).colour, (Color{1, 0, 0, 0.5f})) << "alpha is kept";
    image.SetEnabled(false);
    EXPECT_TRUE(Draw().calls().empty());
    // Switched on again first, so that the empty drawing below can only come from the zero alpha.
    image.SetEnabled(true);
    image.color.a = 0;
    EXPECT_TRUE(Draw().calls().empty());
}

TEST(RichText, ColourTagsSplitTheCaption) {
    const Color base{1, 1, 1, 1};
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> runs;
    };
    // Colours nest, so after the inner closing tag "z" is red again and not the base colour. Bold
    // and size tags vanish without splitting a run, while a tag with an unknown colour stays in
    // the text as typed. An unclosed colour lasts to the end, and a stray closing tag is dropped.
    // The hex alpha 80 is 128 out of 255.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"a<color=#ff0000>b</color>c", {{"a", base}, {"b", red}, {"c", base}}},
        {"<color=red>x<color=#00000080>y</color>z</color>",
         {{"x", red}, {"y", {0, 0, 0, 128.0f / 255}}, {"z", red}}},
        {"<b>bold</b> <size=40>big</size>", {{"bold big", base}}},
        {"1 < 2 <color=nope>ok", {{"1 < 2 <color=nope>ok", base}}},
        {"<color=#ff0000>open", {{"open", red}}},
        {"</color>stray", {{"stray", base}}},
    };
    for (const Case& c : cases) {
        auto runs = engine::ParseColourTags(c.text, base);
        // Asserted before the loop, which indexes the expected runs by the same `i`.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].colour, c.runs[i].second) << c.text;
        }
    }
}

TEST(TextMeasure, WorksWithoutAWindow) {
    EXPECT_FALSE(engine::Font::FilePath().empty());
    ASSERT_NE(engine::Font::Get(24), nullptr);
    float one = engine::MeasureText("Lever", 24).x;
    EXPECT_GT(one, 0);
    EXPECT_GT(engine::MeasureText("Lever Leap", 24).x, one);
    // Allows a tenth of the smaller width, because glyph widths need not double exactly with the
    // font size.
    EXPECT_NEAR(engine::MeasureText("Lever", 48).x, 2 * one, 0.1f * one) << "it scales";
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAndAtNewlines) {
    const Color white{1, 1, 1, 1};
    float word = engine::MeasureText("word", 20).x;
    float space = engine::MeasureText(" ", 20).x;
    // The width holds two words, the space between them and one pixel to spare. The third word
    // wraps onto a second line and the newline starts a third, which makes three lines.
    auto layout = engine::LayOutText({{"word word word\nword", white}}, 20, 2 * word + space + 1);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].pieces.at(0).text, "word word");
    EXPECT_EQ(layout.lines[1].pieces.at(0).text, "word") << "no space left at a break";
    EXPECT_EQ(layout.lines[2].pieces.at(0).text, "word");
    EXPECT_FLOAT_EQ(layout.height(), 3 * engine::LineHeight(20));

    auto narrow = engine::LayOutText({{"unbreakable", white}}, 20, 10);
    EXPECT_EQ(narrow.lines.size(), 1u) << "a word wider than the line stays whole";

    // A width of 0 does not force a break here, so both colours stay on one line as separate
    // pieces.
    auto coloured = engine::LayOutText({{"a ", white}, {"b", {1, 0, 0, 1}}}, 20, 0);
    ASSERT_EQ(coloured.lines.at(0).pieces.size(), 2u);
    // The second piece starts after the first including its trailing space. Dropping that space
    // would pull "b" against "a".
    EXPECT_NEAR(coloured.lines[0].pieces[1].x, engine::MeasureText("a ", 20).x, 0.5f);
}

class TextTest : public InterfaceTest {};

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRect) {
    auto& rt = Rect("Label", {100, 100}, {400, 200});  // screen x 100..500, y 420..620
    auto& text = rt.gameObject().AddComponent<engine::Text>();
    text.text = "Hi";
    text.fontSize = 30;
    // Laid out at scale 1 in the rect's width to learn the line's size, from which the expected
    // origins are worked out.
    auto layout = text.Layout(1, 400);
    float w = layout.lines.at(0).width, h = layout.lineHeight;
    struct Case {
        engine::TextAnchor anchor;
        Vec2 origin;
    };
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, {100, 420}},
        {engine::TextAnchor::MiddleCenter, {100 + (400 - w) / 2, 420 + (200 - h) / 2}},
        {engine::TextAnchor::LowerRight, {500 - w, 620 - h}},
    };
    for (const Case& c : cases) {
        text.alignment = c.anchor;
        engine::NullRenderer r;
        engine::SceneRenderer::Render(r);
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].text, "Hi");
        // The first point of a text call is the line's upper left corner. One pixel of slack
        // leaves room for rounding.
        EXPECT_NEAR(r.calls()[0].points[0].x, c.origin.x, 1.0f);
        EXPECT_NEAR(r.calls()[0].points[0].y, c.origin.y, 1.0f);
    }
}

TEST_F(TextTest, TextScalesWithTheCanvasAndFadesWithItsColour) {
    // This screen size makes the canvas scale 2, so a font size of 20 has to be drawn at 40
    // pixels.
    engine::Screen::width = 2560;
    engine::Screen::height = 1440;
    auto& rt = Rect("Label", {0, 0}, {400, 100});
    auto& text = rt.gameObject().AddComponent<engine::Text>();
    text.text = "<color=#ff0000>Go</color>!";
    text.fontSize = 20;
    text.color = {1, 1, 1, 0.5f};
    engine::NullRenderer r;
    engine::SceneRenderer::Render(r);
    // One call for each colour run, "Go" and "!".
    ASSERT_EQ(r.calls().size(), 2u);
    EXPECT_EQ(r.calls()[0].pixelSize, 40);
    // The tag names an opaque red, so the alpha of 0.5 has to come from the text's own colour.
    EXPECT_EQ(r.calls()[0].colour, (Color{1, 0, 0, 0.5f})) << "a tag's colour fades too";
    EXPECT_EQ(r.calls()[1].colour, (Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace leverleap::testing
