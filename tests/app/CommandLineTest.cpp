// The leverleap program run as a player or a script would run it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/core/Tags.h"
#include "game/profile/StoredKeys.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

// Runs the program through RunLeverleap with a string of arguments and judges it by its exit
// status, its two output streams and the files it leaves. The fixture holds a TempDir and Common()
// puts the profile inside it, so runs within one test share a profile. Game state comes back
// through --dump-state and is parsed by ReadJson, while Lines and ProgramMessages count what was
// printed. Status 0 means a completed run, 2 a command or script that cannot be carried out, and 3
// a run whose progress could not be saved.
nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);  // throws, failing the test, if not JSON
}

// Counts line ends, not lines: a message gives 1 only if it closes with its newline, and
// unfinished text after the last one is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The program's own messages, leaving out the diagnostics the scenes write as they run.
int ProgramMessages(const std::string& text) {
    // Looks at each line's start for the 11-character prefix, so "leverleap: a\nscene b\n" gives
    // 1. The loop must break on a last line without a newline: find would return npos, and npos +
    // 1 wraps to 0, starting over from the top without end.
    int count = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.compare(at, 11, "leverleap: ") == 0) ++count;
        if (text.find('\n', at) == std::string::npos) break;
    }
    return count;
}

class CommandLineTest : public ::testing::Test {
protected:
    TempDir dir;
    // Ends in a space so that a test can append its own arguments directly.
    std::string Common() { return "--headless --profile '" + dir.path().string() + "/profile' "; }
};

// Ten frames are enough to check the dump's shape: the default scene, the frame reached, the
// saving state and the object list.
TEST_F(CommandLineTest, AHeadlessRunDumpsItsStateAsJson) {
    auto run = RunLeverleap(Common() + "--frames 10 --dump-state '" + (dir / "out.json") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    auto state = ReadJson(dir / "out.json");
    EXPECT_EQ(state["scene"], "MainScreen");
    EXPECT_EQ(state["frame"], 10);
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_TRUE(state["store"].is_object());
    // Written once everything is committed: saved through the last frame, nothing failing.
    EXPECT_EQ(state["saving"],
              (nlohmann::json{{"persistent", true},
                              {"savedThroughFrame", 10},
                              {"syncedThroughFrame", state["saving"]["syncedThroughFrame"]},
                              {"failing", false},
                              {"unsaved", false}}));
    // The comparison above sets this value against itself, which leaves it open there. Syncing may
    // lag behind saving, so only its upper bound, the last frame run, is checked.
    EXPECT_LE(state["saving"]["syncedThroughFrame"], 10);
    ASSERT_TRUE(state["objects"].is_array());
    // One object must have both the path and the tag; two objects with one each would not do.
    bool camera = false;
    for (auto& o : state["objects"]) {
        EXPECT_TRUE(o["path"].is_string() && o["tag"].is_string() && o["active"].is_boolean());
        camera = camera || (o["path"] == "Main Camera" && o["tag"] == tags::MainCamera);
    }
    EXPECT_TRUE(camera);
}

TEST_F(CommandLineTest, WrongArgumentsAndBadFilesGetOneLineAndStatusTwo) {
    // The first line is valid and the second has text for its time, so the expected "bad.jsonl:2:"
    // also proves that the right line is named.
    const std::string script = dir.Write("bad.jsonl",
                                         "{\"at\": 1, \"pointer\": \"down\", \"x\": 5, \"y\": "
                                         "5}\n{\"at\": \"soon\", \"key\": \"Escape\"}\n");
    // An object cut off after its key: the JSON itself fails to parse, unlike the wrong type
    // above.
    const std::string broken = dir.Write("broken.jsonl", "{\"at\": 1, \"key\": \n");
    struct Case {
        std::string args;
        std::string mentions;
    };
    // At 100 frames a second, 21474837 s is 2147483700 frames, just past the signed 32-bit limit
    // of 2147483647, while 42949673 s passes the unsigned one.
    const Case cases[] = {
        {"--frames x", "--frames 'x'"},
        {"--frames -3", "--frames '-3'"},
        {"--seconds 0", "--seconds '0'"},
        // The frame count must not wrap: 42949673 s would run 4 frames.
        {"--seconds 1e300", "at most 1000000"},
        {"--seconds 21474837", "at most 1000000"},
        {"--seconds 42949673", "at most 1000000"},
        {"--clock 1969-12-31T23:59:59", "in the years 1970 to 9999"},
        {"--frames", "--frames needs a value"},
        {"--bogus", "unknown argument '--bogus'"},
        {"--clock 2026-13-01T00:00:00", "--clock"},
        {"--seed many", "--seed"},
        {"--ads sometimes", "--ads 'sometimes' is not fill, nofill or offline"},
        {"--frames 5 --seconds 1", "cannot both"},
        {"--scene Nowhere --frames 1", "--scene 'Nowhere'"},
        {"--content '" + (dir / "missing") + "' --frames 1", "--content"},
        {"--script '" + (dir / "missing.jsonl") + "' --frames 1", "missing.jsonl"},
        {"--script '" + script + "' --frames 1", "bad.jsonl:2: \"at\" must be a number"},
        {"--script '" + broken + "' --frames 1", "broken.jsonl:1:"},
        {"--dump-state '" + (dir / "no/such/dir/out.json") + "' --frames 1", "--dump-state"},
        {"--events '" + (dir / "no/such/dir/ev.ndjson") + "' --frames 1", "--events"},
        {"--remote-config '" + (dir / "missing.json") + "' --frames 1", "--remote-config"},
    };
    for (const Case& c : cases) {
        auto run = RunLeverleap(Common() + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(Lines(run.err), 1) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_TRUE(run.out.empty()) << c.args;
    }
    // Checked once after the loop: the cases share one profile path, so a directory made by any of
    // them would still be here.
    EXPECT_FALSE(std::filesystem::exists(dir / "profile")) << "nothing is made for a bad command";
}

TEST_F(CommandLineTest, AnUnusableProfileIsPlayedFromMemoryWithOneErrorLine) {
    // Directories stand where the program wants to open files, so neither the store nor the event
    // log can be opened.
    std::filesystem::create_directories(dir.path() / "profile" / "profile.db");  // not a file
    std::filesystem::create_directories(dir.path() / "profile" / "events.ndjson");
    auto run = RunLeverleap(Common() + "--frames 5 --dump-state '" + (dir / "out.json") + "'");
    // The run goes through all its frames, yet ends with 3 rather than 0 so that a calling script
    // can tell that nothing was kept.
    ASSERT_EQ(run.status, 3) << "the run's progress could not be saved\n" << run.err;
    EXPECT_NE(run.err.find("playing on without saving"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("playing on without an event log"), std::string::npos) << run.err;
    // The dumped store still holds a value for this key, so the game had a working store in
    // memory.
    EXPECT_EQ(ReadJson(dir / "out.json")["store"][keys::PerHero(keys::IS_MINE, 20)], 1)
        << "the game ran on";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "profile" / "profile.db"))
        << "nothing was set aside or overwritten";
}

// A player's terminal shows nothing when nothing is wrong; the traces are there on request.
TEST_F(CommandLineTest, ADefaultRunPrintsNothingAndTheLevelsOfDetailAddTheirLines) {
    struct Case {
        std::string flag;
        bool info;   // "scene 'X' loaded" and the profile's path
        bool debug;  // the game's traces, such as the background's "bgId ..."
    };
    // The levels build on each other: --debug also prints what --verbose does. The three flags and
    // two scenes make six runs on the same profile.
    for (const Case& c :
         {Case{"", false, false}, Case{"--verbose", true, false}, Case{"--debug", true, true}}) {
        for (const char* scene : {"MainScreen", "GamePlayScreen"}) {
            auto run = RunLeverleap(Common() + c.flag + " --scene " + scene + " --seconds 4");
            ASSERT_EQ(run.status, 0) << run.err;
            // Diagnostics belong on the error stream, so standard output stays empty at each level
            // of detail.
            EXPECT_TRUE(run.out.empty()) << c.flag << " " << scene << "\n" << run.out;
            if (!c.info) {
                EXPECT_TRUE(run.err.empty()) << scene << "\n" << run.err;
            }
            const std::string loaded = std::string("scene '") + scene + "' loaded";
            // Compared with the flag rather than just expected, so the line must be there when
            // asked for and absent when not.
            EXPECT_EQ(run.err.find(loaded) != std::string::npos, c.info) << c.flag << run.err;
            EXPECT_EQ(run.err.find("debug: bgId ") != std::string::npos, c.debug)
                << c.flag << " " << scene << "\n"
                << run.err;
        }
    }
}

// The scene names must appear both in the help, on standard output, and in the refusal of a wrong
// name, on the error stream.
TEST_F(CommandLineTest, HelpAndAnUnknownSceneNameEveryScene) {
    auto help = RunLeverleap("--help");
    auto unknown = RunLeverleap(Common() + "--scene Nowhere --frames 1");
    for (const char* word : {"MainScreen", "GamePlayScreen", "EngineTestScene", "HeroesTestScene",
                             "RewardPanelsTestScene"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
        EXPECT_NE(unknown.err.find(word), std::string::npos) << word << "\n" << unknown.err;
    }
    for (const char* command : {"bot --levels", "check-levels", "soak", "--verbose", "--debug"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
}

// Add a new option's name to this list when the program gains one; the test looks for names only,
// not for their descriptions.
TEST_F(CommandLineTest, HelpDescribesEveryOption) {
    auto run = RunLeverleap("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--scene", "--seed", "--clock", "--profile",
          "--content", "--script", "--dump-state", "--screenshot", "--at-frame", "--remote-config",
          "--events", "--ads", "--screen-size"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Goes through the kinds of action in one run, with a blank line that must be skipped. The run is
// allowed 3 s, or 300 frames, but the quit at 1.2 s cuts it short.
TEST_F(CommandLineTest, AScriptDumpsMidRunAndCanQuitTheGame) {
    const std::string script =
        dir.Write("run.jsonl", "{\"at\": 0.5, \"dump\": \"" + (dir / "mid.json") +
                                   "\"}\n"
                                   "\n"
                                   "{\"at\": 0.6, \"pointer\": \"down\", \"x\": 640, \"y\": 600}\n"
                                   "{\"at\": 0.7, \"pointer\": \"up\"}\n"
                                   "{\"at\": 0.8, \"key\": \"Escape\"}\n"
                                   "{\"at\": 0.9, \"app\": \"pause\"}\n"
                                   "{\"at\": 0.95, \"app\": \"resume\"}\n"
                                   "{\"at\": 1.0, \"clock\": \"+600\"}\n"
                                   "{\"at\": 1.2, \"app\": \"quit\"}\n"
                                   "{\"at\": 5.0, \"dump\": \"" +
                                   (dir / "never.json") + "\"}\n");
    auto run = RunLeverleap(Common() + "--seconds 3 --script '" + script + "' --dump-state '" +
                            (dir / "end.json") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // An action is applied before its frame is stepped: at 0.5 s frame 50 is due, but only 49 have
    // been completed.
    EXPECT_EQ(ReadJson(dir / "mid.json")["frame"], 49) << "dumped at the start of frame 50";
    // The frame of the quit is still counted, and the final dump is still written after it.
    EXPECT_EQ(ReadJson(dir / "end.json")["frame"], 120) << "the quit ends the run";
    EXPECT_FALSE(std::filesystem::exists(dir / "never.json"));
}

// The script parses well and fails only when its click falls due at 0.1 s, well within the 50
// frames.
TEST_F(CommandLineTest, AScriptAimingAtAMissingObjectStopsTheRun) {
    const std::string script =
        dir.Write("aim.jsonl", "{\"at\": 0.1, \"click\": \"NoSuchButton\"}\n");
    auto run = RunLeverleap(Common() + "--frames 50 --script '" + script + "'");
    EXPECT_EQ(run.status, 2);
    // The scene is already running by then and may write diagnostics of its own, so only the
    // program's messages are counted, not all lines as for a bad command.
    EXPECT_EQ(ProgramMessages(run.err), 1) << run.err;
    EXPECT_EQ(run.err.find("error: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("aim.jsonl:1: no active object named 'NoSuchButton'"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace leverleap::testing
