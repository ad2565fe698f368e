// Start-up at the content's bounds: the time from the game's start to the end of its first
// frame of the home scene, headless, a returning player's (the profile exists), with the
// content every start reads through the content reader (the quests, the calendar, the hero
// table, the heroes screen's limits, the services) as shipped, with every list at the bound
// the game reads it to, with those files also padded to the largest size the game reads,
// and with each of them a byte past it (refused in a line, the lists left empty). A run of
// --frames 1 exits right after that frame, so each time includes the process's teardown.
// The target is under 100 ms with any content that loads.

#include <benchmark/benchmark.h>

#include <fstream>

#include "ChildProcess.h"
#include "engine/core/Json.h"
#include "game/heroes/DataHeros.h"
#include "game/profile/ContentReader.h"
#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"

namespace {

namespace fs = std::filesystem;
using leverleap::bench::ChildRun;
using leverleap::bench::RunGame;
using leverleap::bench::TempFolder;

enum class Content { Shipped, ListsAtTheirBounds, FilesAtTheSizeLimit, FilesPastTheSizeLimit };

// The files the content reader reads at a start, as written by WriteContent.
const char* const kReadFiles[] = {"JSON/Achievement.json", "JSON/DailyReward.json", "Heroes.json",
                                  "DataViewReward.json", "Services.json"};

std::string List(size_t n, const std::string& item) {
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out + "]";
}

// The shipped hero table's entries again and again up to the bound, each with its grants
// up to theirs.
std::string HeroesAtTheBound(const fs::path& shipped) {
    auto table = engine::ReadJsonFile(shipped);
    if (!table) return {};
    const nlohmann::json heroes = (*table)["dataShop"]["lstPackShop"];
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < leverleap::DataHeros::kMaxHeroes; ++i) {
        nlohmann::json hero = heroes[i % heroes.size()];
        hero["id"] = i + 1;
        nlohmann::json grants = nlohmann::json::array();
        for (size_t g = 0; g < leverleap::DataHeros::kMaxGrants; ++g)
            grants.push_back({{"typeItemBuy", 0}, {"idItem", i + 1}, {"valueReturn", 1}});
        hero["lstReturn"] = grants;
        list.push_back(hero);
    }
    return nlohmann::json{{"dataShop", {{"lstPackShop", list}}}}.dump();
}

// A JSON object's text grown to exactly `size` bytes with a field no reader knows: an array
// of zeros, the most values a byte of JSON can hold, so the slowest such file to parse.
std::string PaddedTo(std::string object, size_t size) {
    object.pop_back();  // the closing brace, written again after the padding
    std::string pad = ",\"unused\":[0";
    while (object.size() + pad.size() + 2 + 2 <= size) pad += ",0";
    object += pad + "]}";
    while (object.size() < size) object.insert(object.size() - 1, " ");
    return object;
}

// False when the shipped content could not be read.
bool WriteContent(const fs::path& content, Content kind) {
    fs::copy(LEVERLEAP_CONTENT_DIR, content, fs::copy_options::recursive);
    if (kind == Content::Shipped) return true;
    std::ofstream(content / "JSON/DailyReward.json")
        << R"({"dailyRewardCurrentDay": 0, "lstEachDayReward": )"
        << List(
               leverleap::DataDailyRewardNew::kMaxDays,
               R"({"day": 1, "dailyRewardType": 0, "dailyRewardDiamond": 20, "dailyRewardHero": 0})")
        << "}";
    const std::string step = R"({"dailyQuestMaxValue": 5, "dailyQuestReward": 10})";
    std::ofstream(content / "JSON/Achievement.json")
        << R"({"lstAchievement": )"
        << List(leverleap::DataAchievementNew::kMaxQuests,
                R"({"type": 1, "dailyQuestTitle": "Pass {0:level;levels}", )"
                R"("dailyQuestValue": 0, "dailyQuestCurrent": 0, "isLocked": false, )"
                R"("lstAchievementStep": )" +
                    List(leverleap::DataAchievementNew::kMaxSteps, step) + "}")
        << "}";
    const std::string heroes = HeroesAtTheBound(content / "Heroes.json");
    if (heroes.empty()) return false;
    std::ofstream(content / "Heroes.json") << heroes;
    if (kind == Content::ListsAtTheirBounds) return true;
    const size_t size =
        leverleap::ContentReader::kMaxBytes + (kind == Content::FilesPastTheSizeLimit ? 1 : 0);
    for (const char* file : kReadFiles) {
        auto json = engine::ReadJsonFile(content / file);
        if (!json) return false;
        std::ofstream(content / file, std::ios::trunc) << PaddedTo(json->dump(), size);
    }
    return true;
}

void Start(benchmark::State& state, Content kind) {
    TempFolder profile;
    const fs::path content = profile.path / "content";
    bool written = WriteContent(content, kind);
    for (const char* file : kReadFiles) {
        std::error_code ec;
        if (kind >= Content::FilesAtTheSizeLimit)
            written = written && fs::file_size(content / file, ec) ==
                                     leverleap::ContentReader::kMaxBytes +
                                         (kind == Content::FilesPastTheSizeLimit);
    }
    if (!written) {
        state.SkipWithError("the content could not be written as meant");
        return;
    }
    const std::vector<std::string> args = {
        "--headless",     "--scene",   "MainScreen",          "--frames", "1", "--content",
        content.string(), "--profile", profile.path.string(), "--seed",   "1"};
    RunGame(args);  // the first run sets the profile up
    for (auto _ : state) {
        ChildRun run = RunGame(args);
        if (run.exitStatus != 0) {
            state.SkipWithError("the game's run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

void BM_StartupOnShippedContent(benchmark::State& state) {
    Start(state, Content::Shipped);
}
BENCHMARK(BM_StartupOnShippedContent)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupWithEveryListAtItsBound(benchmark::State& state) {
    Start(state, Content::ListsAtTheirBounds);
}
BENCHMARK(BM_StartupWithEveryListAtItsBound)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupWithEveryFileAtTheSizeLimit(benchmark::State& state) {
    Start(state, Content::FilesAtTheSizeLimit);
}
BENCHMARK(BM_StartupWithEveryFileAtTheSizeLimit)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupWithEveryFilePastTheSizeLimit(benchmark::State& state) {
    Start(state, Content::FilesPastTheSizeLimit);
}
BENCHMARK(BM_StartupWithEveryFilePastTheSizeLimit)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
