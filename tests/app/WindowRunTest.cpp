// The program with a window: on a machine without a display, on SDL's offscreen driver, and
// the screenshots it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, so a test for 1 also demands that the message ends with a newline.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// What ReadPngSize found. Width and height mean something only when isPng is true, so the tests
// check that too.
struct PngSize {
    bool isPng = false;
    uint32_t width = 0, height = 0;
};

// The size from a PNG's header chunk, which always comes first.
PngSize ReadPngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width, 4 of height. The zeros make a missing or short file read as zeros, not as
    // garbage.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    PngSize size;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // gcount rejects a file shorter than the header. The chunk type sits at offset 12, after the
    // signature and the length.
    size.isPng = in.gcount() == 24 && std::equal(signature, signature + 8, head) &&
                 std::string(reinterpret_cast<char*>(head + 12), 4) == "IHDR";
    // PNG stores numbers with the high byte first: 1280 is 00 00 05 00, and 5 << 8 gives 1280.
    // Each byte is widened to uint32_t before its shift, as a high byte of 0x80 or more shifted by
    // 24 would not fit a signed int.
    auto be32 = [&](int at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
               uint32_t{head[at + 2]} << 8 | uint32_t{head[at + 3]};
    };
    size.width = be32(16);
    size.height = be32(20);
    return size;
}

// Sets environment variables for the runs of one test, and puts them back afterwards.
class Environment {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    // The old value is noted first, since it is gone after the change.
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Runs even when a fatal assertion leaves the test early, so changed variables don't leak into
    // the next test of the same process.
    ~Environment() {
        for (auto& [name, value] : m_saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    void Remember(const char* name) {
        const char* v = std::getenv(name);
        // The text is copied at once, because the pointer from getenv may stop being valid when
        // the variable is changed. nullopt records that the variable was not set at all, so the
        // destructor removes it again.
        m_saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class WindowRunTest : public ::testing::Test {
protected:
    // The dummy audio driver lets the runs work on a machine with no sound device.
    void SetUp() override { env.Set("SDL_AUDIODRIVER", "dummy"); }
    // Ends with a space so that the tests can append further options directly.
    std::string Profile() { return "--profile '" + (dir / "profile") + "' "; }
    TempDir dir;
    Environment env;
};

TEST_F(WindowRunTest, WithoutADisplayItSaysSoAndNamesTheWayOut) {
    // With both display variables and the driver choice removed, SDL is left without a display to
    // open, even when the tests run on a desktop.
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    auto run = RunLeverleap(Profile() + "--frames 5");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
    // The display is checked before the profile folder is created, so a refused start leaves no
    // trace on disk.
    EXPECT_FALSE(fs::exists(dir / "profile")) << "nothing is made";
}

TEST_F(WindowRunTest, TheWindowPlaysOnTheOffscreenDriverAndEndsCleanly) {
    env.Set("SDL_VIDEODRIVER", "offscreen");
    auto run = RunLeverleap(Profile() + "--frames 20 --screenshot '" + (dir / "window.png") +
                            "' --at-frame 10 --dump-state '" + (dir / "state.json") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    PngSize png = ReadPngSize(dir / "window.png");
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, 1280u);
    EXPECT_EQ(png.height, 720u);
    std::ifstream in(dir / "state.json");
    auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "MainScreen") << "the window opens on the home screen";
    // The state is dumped after the last frame, not at frame 10 where the screenshot is taken.
    EXPECT_EQ(state["frame"], 20);
}

TEST_F(WindowRunTest, AHeadlessScreenshotIsWhatTheWindowWouldShow) {
    // The display is taken away to show that a headless picture does not depend on one.
    env.Set("DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    auto run = RunLeverleap("--headless " + Profile() + "--frames 30 --screenshot '" +
                            (dir / "shot.png") + "' --at-frame 5");
    ASSERT_EQ(run.status, 0) << run.err;
    PngSize png = ReadPngSize(dir / "shot.png");
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, 1280u);
    EXPECT_EQ(png.height, 720u);
    // A drawn frame of shapes, texts and panels compresses far less than a blank one.
    EXPECT_GT(fs::file_size(dir / "shot.png"), 8000u);
}

TEST_F(WindowRunTest, AScreenshotCanBeOfAWidePhonesScreen) {
    env.Set("DISPLAY", nullptr);
    // 2400 x 1080 is about 2.22:1, inside the accepted range of 4:3 to 2.4:1. The picture must
    // have the size asked for, not the usual 1280 x 720.
    auto run = RunLeverleap("--headless " + Profile() + "--frames 30 --screen-size 2400x1080 " +
                            "--scene GamePlayScreen --screenshot '" + (dir / "wide.png") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    PngSize png = ReadPngSize(dir / "wide.png");
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, 2400u);
    EXPECT_EQ(png.height, 1080u);
}

TEST_F(WindowRunTest, BadScreenshotArgumentsAreOneLineAndStatus2) {
    struct Case {
        std::string args;
        const char* mentions;
    };
    // Each entry is added to a valid headless command line, so the refusal comes from these
    // options alone. One second is 100 frames, which puts frame 101 just past the end, as frame 6
    // is for a run of 5. In "24OOx1080" the two characters after 24 are letters. 3000x1000 is 3:1
    // and too wide, while 1080x2400 is upright and too narrow.
    const Case cases[] = {
        {"--frames 5 --at-frame 3", "--at-frame needs --screenshot"},
        {"--frames 5 --screenshot '" + (dir / "shot.jpg") + "'", "ending in .png"},
        {"--frames 5 --screenshot '" + (dir / "no/such/folder/shot.png") + "'", "--screenshot"},
        {"--frames 5 --screenshot '" + (dir / "shot.png") + "' --at-frame 6", "past the run"},
        {"--seconds 1 --screenshot '" + (dir / "shot.png") + "' --at-frame 101", "past the run"},
        {"--frames 5 --screenshot '" + (dir / "shot.png") + "' --at-frame 0", "--at-frame"},
        {"--frames 5 --screen-size 2400", "--screen-size '2400' is not a width and a height"},
        {"--frames 5 --screen-size 2400x", "--screen-size"},
        {"--frames 5 --screen-size x1080", "--screen-size"},
        {"--frames 5 --screen-size 0x1080", "200 to 8192"},
        {"--frames 5 --screen-size 2400x99999", "200 to 8192"},
        {"--frames 5 --screen-size 24OOx1080", "--screen-size"},
        {"--frames 5 --screen-size 3000x1000", "4:3 to 2.4:1"},
        {"--frames 5 --screen-size 1080x2400", "4:3 to 2.4:1"},
    };
    for (const Case& c : cases) {
        auto run = RunLeverleap("--headless " + Profile() + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(Lines(run.err), 1) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << "\n" << run.err;
        // Arguments are refused before anything is drawn, so the picture must not exist even where
        // its own path was fine.
        EXPECT_FALSE(fs::exists(dir / "shot.png")) << c.args;
    }
}

// Help is a successful run: status 0, with the text on standard output rather than on the error
// stream used for refusals.
TEST_F(WindowRunTest, HelpNamesTheScreenshotOptions) {
    auto run = RunLeverleap("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--screenshot", "--at-frame", "in a window"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(WindowRunTest, AScriptedClickByPathFiresTheListenerOnce) {
    const std::string script =
        dir.Write("click.jsonl", "{\"at\": 0.2, \"click\": \"Canvas/ClickButton\"}\n");
    // The click at 0.2 s falls well inside the 60 frames, so a second, unwanted firing would have
    // time to show up in the output.
    auto run =
        RunLeverleap("--headless " + Profile() +
                     "--verbose --scene EngineTestScene --frames 60 --script '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("ClickButton clicked 1"), std::string::npos) << run.err;
    // The listener numbers its clicks, so finding "clicked 1" but not "clicked 2" proves it fired
    // exactly once.
    EXPECT_EQ(run.err.find("ClickButton clicked 2"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace leverleap::testing
