// Typing captions over old ones: characters are UTF-8 code points, and rich-text tags are
// copied whole instead of being typed.

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/RichText.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

namespace tween = engine::tween;
using tween::TypeOver;
using tween::VisibleLength;

TEST(RichTextTest, VisibleLengthCountsCodePointsOutsideTags) {
    struct Case {
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"", 0},
        {"Hello", 5},
        {"Xin chào", 8},     // à is two bytes
        {"Привет", 6},       // two bytes each
        {"Tiếng Việt", 10},  // ế and ệ are three bytes
        {"👍 ok", 4},         // four bytes
        {"<color=#ff0000>Red</color> fox", 7},
        {"<b></b>", 0},
        {"a < b", 5},           // a lone "<" is a character
        {"<b>bold", 4},         // an opening tag needs no closing one
        {"1 <2 and 3> 2", 13},  // "<2 ...>" is no tag: a tag name is a letter
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleLength(c.text), c.length) << c.text;
}

TEST(RichTextTest, TypingOverOldTextKeepsWhatLiesBeyondTheTypedCharacters) {
    struct Case {
        const char* previous;
        const char* full;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Hello", 0, ""},
        {"", "Hello", 2, "He"},
        {"", "Hello", 5, "Hello"},
        {"abcdefg", "Hello", 0, "abcdefg"},
        {"abcdefg", "Hello", 2, "Hecdefg"},
        {"abcdefg", "Hello", 5, "Hellofg"},
        {"ab", "Hello", 3, "Hel"},
        {"", "Xin chào", 7, "Xin chà"},
        {"........", "Xin chào", 6, "Xin ch.."},
        {"Привет мир", "Hello", 2, "Heивет мир"},
        {"", "Привет", 3, "При"},
        {"", "👍👍", 1, "👍"},
        // An opening tag goes with the character after it, a closing one with the one before.
        {"", "<color=#ff0000>Red</color> fox", 1, "<color=#ff0000>R"},
        {"", "<color=#ff0000>Red</color> fox", 3, "<color=#ff0000>Red</color>"},
        {"", "<color=#ff0000>Red</color> fox", 4, "<color=#ff0000>Red</color> "},
        {"", "<color=#ff0000>Red</color> fox", 7, "<color=#ff0000>Red</color> fox"},
        {"", "Hi <b>you</b>", 3, "Hi "},
        {"", "Hi <b>you</b>", 4, "Hi <b>y"},
        {"......", "<b>Ок</b>", 2, "<b>Ок</b>...."},
        {"", "a < b", 3, "a <"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeOver(c.previous, c.full, c.n), c.expected)
            << "'" << c.full << "' typed " << c.n << " over '" << c.previous << "'";
}

struct Caption : engine::Component {
    std::string text;
};

class TypeTextTest : public HeadlessTest {
protected:
    Caption& caption = Make("caption").AddComponent<Caption>();
};

// "Привет, мир" has 11 characters; at time fraction p the eased progress e types
// round(11 e) of them: Linear at 0.3 types round(3.3) = 3, OutQuad at 0.3 reaches
// 1 - 0.7^2 = 0.51 and types round(5.61) = 6.
TEST_F(TypeTextTest, TypesCodePointsOverTheOldCaptionAlongItsEase) {
    struct Case {
        const char* name;
        bool linear;
        const char* atFrame30;
    };
    const Case cases[] = {
        {"Linear", true, "При............."},
        {"default OutQuad", false, "Привет.........."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caption.text = "................";  // 16 dots
        int doneAt = -1;
        const int madeAt = engine::Time::frameCount;
        auto& typing = tween::TypeText(caption, caption.text, "Привет, мир", 1);
        typing.OnComplete([&] { doneAt = engine::Time::frameCount; });
        if (c.linear) typing.SetEase(tween::Ease::Linear);
        Step(30);
        EXPECT_EQ(caption.text, c.atFrame30);
        Step(69);
        EXPECT_EQ(caption.text, "Привет, мир.....") << "all typed, the old tail not yet gone";
        Step(1);
        EXPECT_EQ(caption.text, "Привет, мир");
        EXPECT_EQ(doneAt, madeAt + 100);
    }
}

TEST_F(TypeTextTest, CopiesRichTextTagsWholeWhileTyping) {
    caption.text = "";
    const std::string full = "<color=#ff0000>Đỏ</color> quá";
    tween::TypeText(caption, caption.text, full, 0.6f).SetEase(tween::Ease::Linear);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        if (seen.empty() || seen.back() != caption.text) seen.push_back(caption.text);
    }
    const std::vector<std::string> expected = {
        "",
        "<color=#ff0000>Đ",
        "<color=#ff0000>Đỏ</color>",
        "<color=#ff0000>Đỏ</color> ",
        "<color=#ff0000>Đỏ</color> q",
        "<color=#ff0000>Đỏ</color> qu",
        full,
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace leverleap::testing
