#pragma once
// The command line of leverleap, parsed and checked before anything runs.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace leverleap {

struct Options {
    bool help = false;
    /// The least severe log line printed: warnings unless --verbose or --debug.
    engine::LogLevel logLevel = engine::LogLevel::Warning;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string scene = "MainScreen";
    std::optional<uint64_t> seed;
    std::optional<engine::DateTime> clock;
    std::string profileDir;  // empty: the user's data folder
    std::string contentDir;  // empty: the content folder found next to the program
    std::string dumpStateFile;
    std::string frameTimesFile;  // the window's frame periods, one a line, in milliseconds
    std::string scriptFile;
    std::string remoteConfigFile;  // the remote-configuration server's values; empty: none
    std::string eventsFile;        // empty: events.ndjson in the profile folder
    /// What the simulated ad network does: videos load, fail to load, or no network.
    enum class Ads { Fill, NoFill, Offline };
    Ads ads = Ads::Fill;
    /// Set when --scene was given; a window run without it shows the engine's test scene.
    bool sceneGiven = false;
    std::string screenshotFile;  // a .png, written at atFrame or at the end of the run
    /// The screen a headless run lays out for and a screenshot draws, in pixels.
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<int> atFrame;
};

/// What went wrong with the arguments, as the one line to print.
struct UsageError {
    std::string message;
};

/// Parses argv[1..]; every value is checked here (numbers, the date-time), files later.
/// "WxH" in pixels, each side within the sizes a screen can have; nullopt otherwise.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text);
/// What a screen size must look like, for an error line.
extern const std::string kScreenSizeForm;

std::optional<Options> ParseOptions(const std::vector<std::string>& args, UsageError& error);

/// The text --help prints, naming the scenes --scene can start in.
std::string UsageText(const std::vector<std::string>& scenes);
/// The scenes as a list for a line of text: "A, B or C".
std::string SceneList(const std::vector<std::string>& scenes);

/// The longest --seconds: 100 million frames, which the frame counter holds with room.
inline constexpr double kMaxRunSeconds = 1'000'000;

/// The years a run's clock may show (--clock, a script's "clock"): the stored dates of a
/// profile are read back in these years only.
inline constexpr int kFirstClockYear = 1970;
inline constexpr int kLastClockYear = 9999;
/// True when t is within them.
bool InClockYears(const engine::DateTime& t);
/// The moment `seconds` after now, or nullopt when it would leave those years.
std::optional<engine::DateTime> ShiftWithinClockYears(const engine::DateTime& now, double seconds);

}  // namespace leverleap
