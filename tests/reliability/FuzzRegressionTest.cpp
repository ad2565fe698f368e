// Every input the fuzzers were started from or ever broke a loader with, replayed through
// the same checks as the fuzz targets: the shipped content, the seeds, and the cases kept
// under tests/fuzz-regressions/<target>/.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/core/Json.h"
#include "fuzz/FuzzAchievement.h"
#include "fuzz/FuzzArrayCodec.h"
#include "fuzz/FuzzDailyReward.h"
#include "fuzz/FuzzDateTime.h"
#include "fuzz/FuzzHeroes.h"
#include "fuzz/FuzzJson.h"
#include "fuzz/FuzzLevel.h"
#include "fuzz/FuzzLevelScene.h"
#include "fuzz/FuzzProfile.h"
#include "fuzz/FuzzRemoteConfig.h"
#include "fuzz/FuzzScript.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

// Seeds, kept regressions and shipped content are all looked up below this folder. The macro must
// not end in a slash, since parent_path() of "a/content/" is "a/content", not "a".
const fs::path kSource = fs::path(LEVERLEAP_TEST_CONTENT_DIR).parent_path();

struct Target {
    const char* name;
    // The replay ignores the returned int; a failed check shows only as an exception.
    int (*run)(const uint8_t*, size_t);
    // Each path is relative to kSource and may be a file or a folder.
    std::vector<const char*> shipped;  // content files the target is seeded with
};

// The target's name, for the test's name in listings.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// Built on the first call, so the list is ready whenever the suite's instantiation asks for it.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"level", fuzz::FuzzLevel, {"content/Level", "content/DataLevel.json"}},
        {"level_scene", fuzz::FuzzLevelScene, {"content/Level"}},
        {"achievement", fuzz::FuzzAchievement, {"content/JSON/Achievement.json"}},
        {"daily_reward", fuzz::FuzzDailyReward, {"content/JSON/DailyReward.json"}},
        {"heroes", fuzz::FuzzHeroes, {"content/Heroes.json"}},
        {"remote_config", fuzz::FuzzRemoteConfig, {}},
        {"array_codec", fuzz::FuzzArrayCodec, {}},
        {"script", fuzz::FuzzScript, {}},
        {"json", fuzz::FuzzJson, {"content"}},
        {"datetime", fuzz::FuzzDateTime, {}},
        {"profile", fuzz::FuzzProfile, {}},
    };
    return targets;
}

// Files directly in a folder, or in it and below for the content folder.
std::vector<fs::path> Inputs(const Target& target) {
    std::vector<fs::path> files;
    auto add = [&](const fs::path& where) {
        // With an error_code, a missing path tests false instead of throwing, so a target may lack
        // a seed or regression folder.
        std::error_code ec;
        if (fs::is_regular_file(where, ec)) files.push_back(where);
        if (!fs::is_directory(where, ec)) return;
        for (const auto& entry : fs::recursive_directory_iterator(where, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
    };
    add(kSource / "fuzz/seeds" / target.name);
    add(kSource / "tests/fuzz-regressions" / target.name);
    for (const char* shipped : target.shipped) add(kSource / shipped);
    // Directory iteration has no set order; sorting replays the files in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        // Throwing turns a broken property into something EXPECT_NO_THROW can report, with the
        // file's name from the trace.
        fuzz::onBroken = [] { throw std::runtime_error("a checked property does not hold"); };
        const fs::path& root = fuzz::ContentRoot();
        // Made again for each target, because TearDown removes the whole root.
        fs::create_directories(root / "JSON");
        fs::create_directories(root / "Level");
        engine::Log::SetSink([](const engine::LogLine&) {});  // refusals are expected here
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(fuzz::ContentRoot(), ec);
        engine::Log::ResetSink();
    }
};

TEST_P(FuzzRegression, EveryKeptInputPassesTheTargetsChecks) {
    const Target& target = GetParam();
    const auto files = Inputs(target);
    // Without this, a target with no files would skip the loop and pass having checked nothing.
    ASSERT_FALSE(files.empty()) << "no input to replay for " << target.name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        auto bytes = engine::ReadTextFile(file);
        ASSERT_TRUE(bytes);
        // Exceptions escaping from a loader count as failures too, and the loop goes on to the
        // next file after one.
        EXPECT_NO_THROW(target.run(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    }
}

// The generator names each test by its target, as in
// Targets/FuzzRegression.EveryKeptInputPassesTheTargetsChecks/daily_reward, so target names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(Targets()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace leverleap::testing
