// The encodings inside stored arrays and vectors: every value comes back exactly, and text
// that is not such an encoding is refused rather than half read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/ArrayCodec.h"

namespace leverleap::testing {
namespace {

using engine::ArrayCodec;
using engine::Vec2;

// Checks the text forms of stored int, string and bool arrays and of two-part vectors, in both
// directions. Values are encoded and decoded again and must come back equal, malformed text must
// decode to nothing, and the JSON view must show each kind decoded. The cases lean on limits and
// on text that resembles the encoding itself.
TEST(ArrayCodecTest, ArraysRoundTripExactly) {
    const std::vector<std::vector<int>> ints = {
        {}, {0}, {-1, 0, 1}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (const auto& v : ints) EXPECT_EQ(ArrayCodec::DecodeInts(ArrayCodec::EncodeInts(v)), v);

    // Strings are stored as a byte length, a colon and the bytes, so separators inside them need
    // no escaping. An empty list and a list of one empty string must stay distinct. The explicit
    // length 10 keeps the bytes after the nul, where a plain literal would stop.
    const std::vector<std::vector<std::string>> strings = {
        {},
        {""},
        {"", ""},
        {"Pass {0:level;levels}", "a,b", "1:x", "::", "12"},
        {std::string("nul\0inside", 10), "Việt Nam", "\n\t"},
    };
    for (const auto& v : strings)
        EXPECT_EQ(ArrayCodec::DecodeStrings(ArrayCodec::EncodeStrings(v)), v);

    const std::vector<std::vector<bool>> bools = {{}, {true}, {false, true, false}};
    for (const auto& v : bools) EXPECT_EQ(ArrayCodec::DecodeBools(ArrayCodec::EncodeBools(v)), v);
}

TEST(ArrayCodecTest, VectorsRoundTripToTheBit) {
    const float values[] = {
        0.0f,   -0.0f,         0.1f,        -2.5f,
        1e-38f, 3.4028235e38f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min()};
    for (float x : values) {
        auto back = ArrayCodec::DecodeVector2(ArrayCodec::EncodeVector2({x, -x}));
        ASSERT_TRUE(back) << x;
        // Equality treats 0.0 and -0.0 as the same, so only the sign bit shows that a negative
        // zero survived.
        EXPECT_EQ(std::signbit(back->x), std::signbit(x));
        EXPECT_EQ(back->x, x);
        EXPECT_EQ(back->y, -x);
    }
}

TEST(ArrayCodecTest, RefusesTextThatIsNotAnEncoding) {
    for (const char* text : {"1,,2", "1,", ",1", " 1", "1.5", "x", "99999999999", "+1"})
        EXPECT_FALSE(ArrayCodec::DecodeInts(text)) << text;
    for (const char* text : {"2", "1,0,2", "true", "1,"})
        EXPECT_FALSE(ArrayCodec::DecodeBools(text)) << text;
    // \"3:ab\" promises three bytes and has two. The last length is the largest 64-bit unsigned
    // number, so adding it to a position would wrap around instead of failing a bounds check.
    for (const char* text : {"3:ab", "x:a", "3", ":", "-1:", "18446744073709551615:a"})
        EXPECT_FALSE(ArrayCodec::DecodeStrings(text)) << text;
    for (const char* text : {"", "1", "1,2,3", "a,b", "1,,"})
        EXPECT_FALSE(ArrayCodec::DecodeVector2(text)) << text;
}

TEST(ArrayCodecTest, JsonShowsEachKindDecoded) {
    using engine::SettingKind;
    using engine::SettingValue;
    struct Case {
        SettingValue value;
        nlohmann::json shown;
    };
    // \"1:a0:\" reads as one byte, \"a\", then zero bytes, giving two strings. An array that
    // cannot be decoded is shown with its raw text, and a byte that is not valid UTF-8 becomes the
    // replacement character, bytes EF BF BD.
    const Case cases[] = {
        {SettingValue::Int(-7), -7},
        {{SettingKind::Bool, 1, 0, {}}, true},
        {{SettingKind::Bool, 2, 0, {}}, false},  // only 1 is true
        {SettingValue::Float(0.5f), 0.5},
        {SettingValue::String("hi"), "hi"},
        {SettingValue::Encoded(SettingKind::IntArray, "0,-1,-1"), {0, -1, -1}},
        {SettingValue::Encoded(SettingKind::BoolArray, "1,0"), {true, false}},
        {SettingValue::Encoded(SettingKind::StringArray, "1:a0:"), {"a", ""}},
        {SettingValue::Encoded(SettingKind::Vector2, "1.5,-2"), {{"x", 1.5}, {"y", -2.0}}},
        {SettingValue::Encoded(SettingKind::IntArray, "1,x"), {{"undecodable", "1,x"}}},
        {SettingValue::String("bad \xff byte"), "bad \xef\xbf\xbd byte"},
        {SettingValue::Encoded(SettingKind::StringArray, "1:\xc3"), {"\xef\xbf\xbd"}},
    };
    for (const Case& c : cases) {
        const nlohmann::json shown = ArrayCodec::ToJson(c.value);
        EXPECT_EQ(shown, c.shown) << c.value.text;
        // The JSON library throws when it dumps a string with invalid UTF-8, so the bad bytes must
        // be replaced before this point.
        EXPECT_NO_THROW(shown.dump());  // what a state dump writes
    }
}

}  // namespace
}  // namespace leverleap::testing
