/*
 * Turns the words of the command line into an Options value, or into one line saying what is wrong
 * with them. ParseOptions walks the words once, handling plain flags itself and looking the others
 * up in a table of setters that check and store the value after them; rules that join two options
 * are tested after the walk, so the order of the words does not matter to them. The number,
 * screen-size and clock-year helpers hold the limits the setters apply, and the error texts are
 * built from the same constants where they can be. Nothing here touches the disk or the scene
 * registry; RunCommandLine does that afterwards.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/platform/FrameFit.h"

namespace leverleap {

namespace {

// Accepts the text only when the whole of it is one number that fits T: "12x" stops at the x and
// is refused, as are a leading space, a plus sign and an overflow. For double, from_chars also
// reads "inf" and "nan", so a caller that needs a finite value must test for it.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// A screen smaller than this cannot show the interface; a larger one is no phone's.
constexpr int kMinScreenSide = 200;
constexpr int kMaxScreenSide = 8192;

}  // namespace

// Worded to follow "is not" in the error line of ParseOptions. The extern declaration in the
// header is what lets other files link to it, since a const at namespace scope is otherwise
// private to its own file.
const std::string kScreenSizeForm = "a width and a height in pixels such as 2400x1080, each " +
                                    std::to_string(kMinScreenSide) + " to " +
                                    std::to_string(kMaxScreenSide) +
                                    ", the shape of a screen held sideways (4:3 to 2.4:1)";

std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
    // The split is at the first lower-case x, so "2400x1080" gives 2400 and 1080, while "1x2x3"
    // leaves "2x3" as the height, which is not a number.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = ParseNumber<int>(text.substr(0, x));
    auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < kMinScreenSide || *h < kMinScreenSide || *w > kMaxScreenSide ||
        *h > kMaxScreenSide)
        return std::nullopt;
    // The shapes a window's frame keeps: the screens are laid out for no others.
    const engine::FrameSize size{*w, *h};
    // A size passes when FrameFor gives it back unchanged. 2400x1080 is about 2.22:1 and lies
    // within the shapes; 720x1280, a screen held upright, does not.
    if (!(engine::FrameFit::FrameFor(size) == size)) return std::nullopt;
    return std::pair{*w, *h};
}

bool InClockYears(const engine::DateTime& t) {
    // Both end years are included.
    return t.year >= kFirstClockYear && t.year <= kLastClockYear;
}

std::optional<engine::DateTime> ShiftWithinClockYears(const engine::DateTime& now, double seconds) {
    // This has to come first: a NaN compares false with both limits below and would pass them.
    if (!std::isfinite(seconds)) return std::nullopt;
    const engine::DateTime first{kFirstClockYear, 1, 1, 0, 0, 0, 0};
    const engine::DateTime last{kLastClockYear, 12, 31, 23, 59, 59, 999};
    // In whole seconds both ways, so that nothing huge is ever added to a date.
    if (seconds < static_cast<double>(engine::SecondsBetween(now, first)) ||
        seconds > static_cast<double>(engine::SecondsBetween(now, last)))
        return std::nullopt;
    return now.AddSeconds(seconds);
}

std::string SceneList(const std::vector<std::string>& scenes) {
    std::string list;
    for (size_t i = 0; i < scenes.size(); ++i) {
        // The separator goes before a name, so one name gets none and two are joined by " or "
        // alone. An empty list gives an empty string.
        if (i > 0) list += i + 1 == scenes.size() ? " or " : ", ";
        list += scenes[i];
    }
    return list;
}

// The scene lines are built first and set between the two halves of the text. The defaults it
// mentions, such as MainScreen and 1280x720, are typed out rather than read from Options, so a
// changed default has to be changed here as well.
std::string UsageText(const std::vector<std::string>& scenes) {
    std::string sceneLines;
    for (const std::string& scene : scenes)
        sceneLines += "                          " + scene + "\n";
    return R"(usage: leverleap [options]
       leverleap bot|check-levels|soak [their options]

Plays Lever Leap in a window. With --headless it runs without one, 100 frames a second
of simulated time, the same way every time.

  --headless            run without a window
  --frames N            run N frames, then stop
  --seconds S           run S seconds of game time, then stop
  --scene NAME          start in this scene (default MainScreen), one of:
)" + sceneLines +
           R"(  --seed N              seed of the game's random numbers (headless default 0)
  --clock DATETIME      the local wall clock at the start, as 2026-12-23T10:00:00;
                        it then runs with the simulated time
  --profile DIR         keep the player's profile in DIR
  --content DIR         read the game's content from DIR
  --remote-config FILE  the remote-configuration server's values, a JSON object; without
                        it every fetch fails and the built-in defaults stay
  --ads fill|nofill|offline
                        rewarded videos load (the default), fail to load, or the
                        device has no network (no load is tried, no fetch either)
  --events FILE         append analytics and service events to FILE as NDJSON (default:
                        events.ndjson in the profile folder)
  --script FILE         timed input, one JSON action per line (see README)
  --dump-state FILE     write the stored settings and a summary of the scene as JSON
                        at the end of the run
  --frame-times FILE    in the window, write each frame's period and drawing time in
                        ms ("period draw", one frame a line) at the end of the run
  --screenshot FILE.png draw a frame as the window would show it (1280 x 720 unless
                        --screen-size says, no display needed) and write it as a PNG
  --at-frame N          the frame --screenshot draws (default: the last one)
  --screen-size WxH     the screen a headless run and its screenshot have, in pixels
                        (default 1280x720), for instance 2400x1080 for a wide phone;
                        from 4:3 to 2.4:1
  --verbose             print what the run does (info lines) besides warnings and errors
  --debug               print the game's traces too (debug lines)
  --help                show this text

Developer commands (a word before any option; each names its options when given one it
does not know):
  bot --levels A-B      the bot plays the levels from a profile, as a player would, and
                        says which it won
  check-levels          proves that every lever of every shipped level has a fair winning
                        window of angle and charge
  soak                  attempt after attempt (wins, deaths, retries), watching memory
)";
}

// Stops at the first fault and returns nullopt with error.message set. The options gather in a
// local value, so a caller never receives a half-filled one. An option given twice keeps its last
// value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, UsageError& error) {
    Options o;
    auto fail = [&](std::string message) -> std::optional<Options> {
        error.message = std::move(message);
        return std::nullopt;
    };
    using Setter = std::function<bool(const std::string&, std::string&)>;
    // A setter stores its value and returns true, or puts into why a phrase that completes "is
    // not" and returns false; the comma in the return statements does both at once. The setters
    // hold references to the local o, so the table must not outlive this call.
    const std::map<std::string, Setter> withValue = {
        {"--frames",
         [&](const std::string& v, std::string& why) {
             auto n = ParseNumber<int>(v);
             if (!n || *n <= 0) return why = "a whole number of frames above 0", false;
             o.frames = n;
             return true;
         }},
        {"--seconds",
         [&](const std::string& v, std::string& why) {
             auto s = ParseNumber<double>(v);
             // The isfinite test turns away "nan", which no comparison here would catch. The words
             // "11 days and a half" are 1,000,000 s divided by 86,400 and must follow a change of
             // kMaxRunSeconds.
             if (!s || !std::isfinite(*s) || *s <= 0 || *s > kMaxRunSeconds)
                 return why = "a number of seconds above 0 and at most " +
                              std::to_string(static_cast<int64_t>(kMaxRunSeconds)) +
                              " (11 days and a half)",
                        false;
             o.seconds = s;
             return true;
         }},
        {"--scene",
         [&](const std::string& v, std::string&) {
             // The scene has a default name, so its text alone cannot tell whether the player
             // chose it.
             o.sceneGiven = true;
             return o.scene = v, true;
         }},
        {"--screenshot",
         [&](const std::string& v, std::string& why) {
             // Only this copy of the last four characters is lowered, so Shot.PNG passes and is
             // stored as typed. A shorter name leaves it empty and fails.
             std::string ext = v.size() >= 4 ? v.substr(v.size() - 4) : "";
             for (char& ch : ext)
                 ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
             if (ext != ".png") return why = "a file name ending in .png", false;
             o.screenshotFile = v;
             return true;
         }},
        {"--screen-size",
         [&](const std::string& v, std::string& why) {
             auto size = ParseScreenSize(v);
             if (!size) return why = kScreenSizeForm, false;
             o.screenWidth = size->first;
             o.screenHeight = size->second;
             return true;
         }},
        {"--at-frame",
         [&](const std::string& v, std::string& why) {
             // Frames count from 1, as in the loop of RunHeadless. The upper end waits until after
             // the walk, because --frames may come later.
             auto n = ParseNumber<int>(v);
             if (!n || *n <= 0) return why = "a frame number from 1", false;
             o.atFrame = n;
             return true;
         }},
        {"--seed",
         [&](const std::string& v, std::string& why) {
             // The unsigned type makes "-1" a refusal rather than a huge seed.
             auto n = ParseNumber<uint64_t>(v);
             if (!n) return why = "a whole number from 0", false;
             o.seed = n;
             return true;
         }},
        {"--clock",
         [&](const std::string& v, std::string& why) {
             // Stored before it is checked, which does no harm: a refusal discards the whole of o.
             o.clock = engine::DateTime::Parse(v);
             if (!o.clock || !InClockYears(*o.clock))
                 return why = "a local date-time such as 2026-12-23T10:00:00, in the years " +
                              std::to_string(kFirstClockYear) + " to " +
                              std::to_string(kLastClockYear),
                        false;
             return true;
         }},
        {"--profile", [&](const std::string& v, std::string&) { return o.profileDir = v, true; }},
        {"--content", [&](const std::string& v, std::string&) { return o.contentDir = v, true; }},
        {"--remote-config",
         [&](const std::string& v, std::string&) { return o.remoteConfigFile = v, true; }},
        {"--events", [&](const std::string& v, std::string&) { return o.eventsFile = v, true; }},
        {"--ads",
         [&](const std::string& v, std::string& why) {
             // The words are matched exactly, capitals included. OpenRunServices gives Offline the
             // same filling network as Fill, but marks the device as having no connection.
             if (v == "fill")
                 o.ads = Options::Ads::Fill;
             else if (v == "nofill")
                 o.ads = Options::Ads::NoFill;
             else if (v == "offline")
                 o.ads = Options::Ads::Offline;
             else
                 return why = "fill, nofill or offline", false;
             return true;
         }},
        {"--dump-state",
         [&](const std::string& v, std::string&) { return o.dumpStateFile = v, true; }},
        {"--frame-times",
         [&](const std::string& v, std::string&) { return o.frameTimesFile = v, true; }},
        {"--script", [&](const std::string& v, std::string&) { return o.scriptFile = v, true; }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--verbose" || arg == "--debug") {
            // The lower level wins, so --debug holds whichever side of --verbose it stands on.
            // This relies on LogLevel values rising with severity.
            o.logLevel = arg == "--debug" ? engine::LogLevel::Debug
                                          : std::min(o.logLevel, engine::LogLevel::Info);
            continue;
        }
        auto it = withValue.find(arg);
        // A tool name such as bot also ends here when it is not the first word, as RunCommandLine
        // looks for it only there.
        if (it == withValue.end()) return fail("unknown argument '" + arg + "' (see --help)");
        // Refusing an empty value is what lets an empty string in Options mean that the option was
        // not given.
        if (i + 1 >= args.size() || args[i + 1].empty())
            return fail(arg + " needs a value (see --help)");
        // Steps over the value so that the loop does not read it as an option. It is taken
        // whatever it looks like, even with a leading dash.
        const std::string& value = args[++i];
        std::string why;
        // For --frames 0 the line reads: --frames '0' is not a whole number of frames above 0.
        if (!it->second(value, why)) return fail(arg + " '" + value + "' is not " + why);
    }
    if (o.frames && o.seconds) return fail("--frames and --seconds cannot both be given");
    if (o.atFrame && o.screenshotFile.empty())
        return fail("--at-frame needs --screenshot FILE.png");
    // Covers only a length given in frames; RunCommandLine works out the last frame of a headless
    // run measured in seconds.
    if (o.atFrame && o.frames && *o.atFrame > *o.frames)
        return fail("--at-frame " + std::to_string(*o.atFrame) + " is past the run's last frame (" +
                    std::to_string(*o.frames) + ")");
    return o;
}

}  // namespace leverleap
