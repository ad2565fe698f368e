// JSON text and files: values out, or one clear line; never a crash on hostile input.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;
using engine::ParseJson;
using engine::ReadJsonFile;
using engine::ReadTextFile;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Feeds text and files to the JSON readers and checks that each input gives either a value or a
// reason that fits on one line. Several tests turn on the nesting limit, which is applied to the
// text before the parser sees it, and the brackets built here probe it from both sides. The file
// tests write into a folder of their own and expect a parse error to read as it does for plain
// text, with the file's path in front. Reading plain text is tested there as well, since it takes
// files that the JSON reader turns away.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A failed parse leaves a reason fit for one line of a log or of standard error.
MATCHER(IsOneLineReason, "") {
    // The bracketed prefix is how the nlohmann library opens its exception messages, so a raw
    // library message does not pass. Line breaks are ruled out because a message may quote the
    // broken text.
    return !arg.empty() && arg.find('\n') == std::string::npos &&
           arg.find('\r') == std::string::npos && arg.find("[json.exception") == std::string::npos;
}

TEST(ParseJson, ReadsValidText) {
    std::string error = "untouched";
    const auto value =
        ParseJson(R"({"levels": [1, 2, {"name": "L\u00e9vel"}], "on": true})", &error);
    ASSERT_TRUE(value.has_value()) << error;
    EXPECT_EQ((*value)["levels"][2]["name"], "L\xc3\xa9vel");
    EXPECT_EQ((*value)["on"], true);
    // Success does not clear the error string, so a caller has to judge by the returned value and
    // not by whether the string is empty.
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(ParseJson("  42  ").has_value());  // no error pointer: fine either way
}

TEST(ParseJson, BrokenTextGivesOneLineWithAPlace) {
    // Built as std::string so that the last text can carry a NUL byte in its middle; its length of
    // 7 counts that byte.
    const std::string texts[] = {
        "",
        "{",
        "[1,]",
        "{\"a\" 1}",
        "{\"a\": 1,}",
        "tru",
        "[1] 2",
        "[\"unterminated",
        "\"\xff\"",  // not UTF-8
        "\"a\nb\"",  // a raw line break inside a string
        "// comment\n{}",
        "[1e400]",  // too large for a double
        "{\"a\":\n\n  nope}",
        std::string("[1,\0 2]", 7),
    };
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
        EXPECT_THAT(error, IsOneLineReason()) << text;
    }
    std::string error;
    ParseJson("{\n  \"a\": 1,\n  \"b\": nope\n}", &error);
    // The bad word stands on the third line of the text. The column is left open.
    EXPECT_THAT(error, StartsWith("line 3, column"));
    EXPECT_THAT(error, HasSubstr("syntax error"));
}

TEST(ParseJson, RefusesNestingDeeperThanTheLimit) {
    struct Case {
        std::string text;
        int maxDepth;
        bool accepted;
    };
    // Depth is the largest number of arrays and objects open at once: a bare number has 0, and an
    // array inside two objects has 3. In the padded row five arrays are opened, but never more
    // than two together.
    const Case cases[] = {
        {"1", 0, true},
        {"[]", 0, false},
        {"[[]]", 2, true},
        {"[[[]]]", 2, false},
        {R"({"a": {"b": []}})", 3, true},
        {R"({"a": {"b": []}})", 2, false},
        {R"(["[[[[[[{{{{"])", 1, true},   // brackets inside a string are text
        {R"(["\"[[[[{{{{"])", 1, true},   // an escaped quote does not end the string
        {R"(["\\", [[[]]]])", 3, false},  // an escaped backslash does not escape the quote
        {R"(["\\", [[[]]]])", 4, true},
        {"[" + std::string(2000, ' ') + "[],[],[],[]]", 2, true},  // closers count back down
        {Nested(64), 64, true},
        {Nested(65), 64, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool accepted = ParseJson(c.text, &error, c.maxDepth).has_value();
        // Prints only the start of the text, as some rows are very long.
        EXPECT_EQ(accepted, c.accepted) << c.text.substr(0, 40) << " at most " << c.maxDepth;
        if (!c.accepted) {
            EXPECT_THAT(error, HasSubstr("nested deeper than")) << c.text;
        }
    }
    std::string error;
    EXPECT_FALSE(ParseJson(Nested(65), &error).has_value());
    // The limit is 64 when none is given, and the place named is the bracket that goes over it,
    // the 65th character.
    EXPECT_EQ(error, "line 1, column 65: nested deeper than 64 levels");
}

TEST(ParseJson, HostileNestingIsRefusedBeforeParsing) {
    // Each of these, parsed and then copied or destroyed, would recurse once per level.
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    for (const std::string& text : {std::string(100'000, '['), Nested(100'000), objects}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value());
        // The first and last texts are also unfinished JSON, so getting the depth as the reason
        // instead of a syntax error shows that depth is checked first.
        EXPECT_THAT(error, HasSubstr("nested deeper than 64 levels"));
    }
}

TEST(ParseJson, ANegativeLimitIsAnError) {
    std::string error;
    // The text "1" passes even at a limit of 0, so the refusal can only come from the limit
    // itself.
    EXPECT_FALSE(ParseJson("1", &error, -1).has_value());
    EXPECT_THAT(error, HasSubstr("negative"));
}

TEST(ParseJson, RandomJunkNeverCrashes) {
    static constexpr char kAlphabet[] = "[]{}\":,\\ 0123456789.eE+-truefalsn\n\t\x80\xff";
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    engine::Random::InitState(404);
    int refused = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        const int length = engine::Random::Range(0, 40);
        for (int k = 0; k < length; ++k)
            text += kAlphabet[engine::Random::Range(0, static_cast<int>(sizeof kAlphabet) - 1)];
        std::string error;
        // Some of the junk is valid JSON, a lone digit for example, so only refusals have their
        // reason checked.
        if (!ParseJson(text, &error, 8)) {
            ++refused;
            ASSERT_THAT(error, IsOneLineReason()) << text;
        }
    }
    EXPECT_GT(refused, 0);
    // The generator is shared state; reseeding keeps later tests from carrying on this sequence.
    engine::Random::InitState(0);
}

class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        m_dir = fs::temp_directory_path() /
                ("leverleap-json-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run may still be there.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& content) {
        const fs::path file = m_dir / name;
        // Lets a name such as "levels/L1.json" bring its own subfolder.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    fs::path m_dir;
};

TEST_F(JsonFileTest, ReadsAFile) {
    const auto value = ReadJsonFile(Write("levels/L1.json", R"({"maxLevel": 30})"));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)["maxLevel"], 30);
}

TEST_F(JsonFileTest, ErrorsNameTheFile) {
    Write("levels/L1.json", "{\"maxLevel\": 30,\n}");
    Write("deep.json", Nested(1000));
    fs::create_directories(m_dir / "folder.json");
    struct Case {
        std::string name;
        const char* reason;
    };
    const Case cases[] = {
        {"levels/L1.json", ": line 2, column 1: syntax error"},
        {"missing.json", ": cannot be read"},
        {"folder.json", ": cannot be read"},
        {"deep.json", ": line 1, column 65: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const fs::path file = m_dir / c.name;
        std::string error;
        EXPECT_FALSE(ReadJsonFile(file, &error).has_value()) << c.name;
        // Only the beginning is compared, which leaves the parser's own wording after "syntax
        // error" open.
        EXPECT_THAT(error, StartsWith(file.string() + c.reason));
        EXPECT_THAT(error, IsOneLineReason());
    }
}

TEST_F(JsonFileTest, RefusesFilesLargerThan16MiB) {
    // 16 * 1,048,576 = 16,777,216 bytes. Padding with spaces keeps the text valid JSON, so in the
    // larger file, one byte over, the size is the only ground for refusal.
    constexpr size_t kLimit = size_t{16} << 20;
    // Exactly at the limit is still read.
    const fs::path atLimit = Write("at.json", std::string(kLimit - 1, ' ') + "1");
    EXPECT_EQ(ReadJsonFile(atLimit), nlohmann::json(1));

    const fs::path over = Write("over.json", std::string(kLimit, ' ') + "1");
    std::string error;
    EXPECT_FALSE(ReadJsonFile(over, &error).has_value());
    EXPECT_EQ(error, over.string() + ": larger than 16 MiB");
    // Plain text files may be larger.
    EXPECT_EQ(ReadTextFile(over)->size(), kLimit + 1);
}

TEST_F(JsonFileTest, ReadTextFileKeepsTheBytesAsTheyAre) {
    const std::string bytes("line\r\nnext\0\xff end", 15);
    EXPECT_EQ(ReadTextFile(Write("bytes.txt", bytes)), bytes);
    // An empty file gives an empty string, which is a different answer from the empty optional for
    // a missing file.
    EXPECT_EQ(ReadTextFile(Write("empty.txt", "")), "");

    std::string error;
    EXPECT_FALSE(ReadTextFile(m_dir / "nothing.txt", &error).has_value());
    EXPECT_EQ(error, (m_dir / "nothing.txt").string() + ": cannot be read (no such file)");
    EXPECT_FALSE(ReadTextFile(m_dir, &error).has_value());
    EXPECT_THAT(error, HasSubstr("cannot be read"));
}

}  // namespace
}  // namespace leverleap::testing
