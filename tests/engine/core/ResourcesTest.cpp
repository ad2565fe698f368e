// Content by name under the content root: the lookup order, and names that must not leave it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;
using engine::Resources;
using ::testing::HasSubstr;

// Builds a temporary folder tree for each test, points the content root into it and loads
// resources by name. The root is a process-wide setting, so the fixture saves it first and puts it
// back afterwards. Decoy files sit beside the content folder, so a lookup that climbed out of the
// root would find something real instead of merely failing. Most files contain their own path,
// which lets a test tell from the loaded text which candidate was chosen.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = Resources::root();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() /
                ("leverleap-resources-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since stray files
        // would change the lookups.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "content");
        Resources::SetRoot(m_dir / "content");
        // Outside the root, where a path that escapes it would land.
        Write("secret.json", R"({"secret": true})");
        Write("secret", "secret");
    }
    void TearDown() override {
        // The root is put back before the folder goes, so it does not name a deleted folder.
        Resources::SetRoot(m_previousRoot);
        fs::remove_all(m_dir);
    }

    // A file under the temporary folder whose text is its own name, so a read shows which
    // file was found.
    void Write(const std::string& name, std::string content = "") {
        const fs::path file = m_dir / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before any lookup. Empty content means "use the name", so this helper cannot
        // make an empty file.
        std::ofstream(file, std::ios::binary) << (content.empty() ? name : content);
    }

    fs::path m_dir;

private:
    fs::path m_previousRoot;
};

TEST_F(ResourcesTest, LooksForJsonThenTxtThenTheNameAsGiven) {
    for (const char* file : {"a.json", "a.txt", "a", "b.txt", "b", "c", "Level/Level3.json",
                             "JSON/Achievement.json", "d.txt", "..dots.json"})
        Write(std::string("content/") + file);
    fs::create_directories(m_dir / "content/d.json");  // a folder is not a resource
    struct Case {
        const char* path;
        const char* found;
    };
    // For "a" all three candidates exist and .json wins; for "d" the folder d.json is passed over
    // and d.txt is found.
    const Case cases[] = {
        {"a", "a.json"},
        {"b", "b.txt"},
        {"c", "c"},
        {"d", "d.txt"},
        {"Level/Level3", "Level/Level3.json"},
        {"JSON/Achievement.json", "JSON/Achievement.json"},
        {"./Level//Level3", "Level/Level3.json"},
        {"..dots", "..dots.json"},  // a name that starts with dots is not a ".." part
    };
    for (const Case& c : cases) {
        std::string error;
        // A result without a value compares unequal to any string, so a failed load fails here too
        // and prints its error.
        EXPECT_EQ(Resources::LoadText(c.path, &error), std::string("content/") + c.found)
            << c.path << ": " << error;
        EXPECT_TRUE(Resources::Exists(c.path)) << c.path;
    }
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    // This file exists so that the odd spellings of inner/x below are refused for their form, not
    // because nothing is there.
    Write("content/inner/x.json", "{}");
    // "inner/.." would stay inside the root and is refused all the same: one ".." part is enough.
    // The explicit length 8 in the last entry keeps the null character, without which the string
    // would be the valid name "inner/x".
    const std::string refused[] = {
        "",
        (m_dir / "secret").string(),  // absolute, naming a file that exists
        "/secret",
        "../secret",
        "..",
        "inner/../../secret",
        "./../secret",
        "inner/..",
        "inner\\x",
        "..\\secret",
        "inner/x\n",
        std::string("inner/x\0", 8),
    };
    for (const std::string& path : refused) {
        std::string error;
        EXPECT_FALSE(Resources::LoadText(path, &error).has_value()) << path;
        EXPECT_THAT(error, HasSubstr("refused")) << path;
        // One of the refused names contains a line break, which must not reach the message as it
        // is.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_FALSE(Resources::LoadJson(path).has_value()) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
    EXPECT_EQ(Resources::LoadText("inner/x"), "{}");
}

TEST_F(ResourcesTest, AMissingResourceIsNamedInTheError) {
    fs::create_directories(m_dir / "content/Level");
    // The second name is an existing folder, which must be reported just like a name that does not
    // exist.
    for (const char* path : {"Level/Level999", "Level"}) {
        std::string error;
        EXPECT_FALSE(Resources::LoadText(path, &error).has_value()) << path;
        EXPECT_THAT(error, HasSubstr(std::string("\"") + path + "\" not found"));
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
}

TEST_F(ResourcesTest, LoadJsonParsesAndNamesTheResourceWhenBroken) {
    Write("content/JSON/Achievement.json", R"([{"id": 1, "target": 5}])");
    Write("content/Level/Level2.json", "{\"units\": [}");
    Write("content/Notes.txt", "not json at all");

    const auto value = Resources::LoadJson("JSON/Achievement");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)[0]["target"], 5);

    // "Notes" is found as Notes.txt and parsed as JSON anyway, so its error is about syntax rather
    // than a missing resource.
    for (const char* path : {"Level/Level2", "Notes"}) {
        std::string error;
        EXPECT_FALSE(Resources::LoadJson(path, &error).has_value()) << path;
        EXPECT_THAT(error, HasSubstr(std::string("\"") + path + "\": line 1, column"));
        EXPECT_THAT(error, HasSubstr("syntax error"));
    }
}

TEST_F(ResourcesTest, TheRootIsWhereLookupsStart) {
    Write("other/Level/Level1.json", "other root");
    // Asked before the root changes, so the later success also shows that this miss was not
    // remembered.
    EXPECT_FALSE(Resources::Exists("Level/Level1"));
    Resources::SetRoot(m_dir / "other");
    EXPECT_EQ(Resources::root(), m_dir / "other");
    EXPECT_EQ(Resources::LoadText("Level/Level1"), "other root");
}

}  // namespace
}  // namespace leverleap::testing
