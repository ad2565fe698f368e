/*
 * Turns the text of an input script into a list of actions, refusing the whole script at the first
 * line it cannot accept. LoadScript reads the file and hands the text to ParseScript, which parses
 * each line as JSON and passes it to ReadAction. ReadAction settles on one kind of action and
 * pulls that kind's fields through a LineReader. Bad fields are reported by throwing a
 * std::string, which ParseScript catches and turns into "FILE:LINE: reason". Actions keep the
 * order of the file, whatever their times.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "engine/core/Json.h"

namespace leverleap {

namespace {

using Json = nlohmann::json;

// Names are matched exactly, case included, so "space" is refused as unknown while "Space" works.
const std::map<std::string, engine::KeyCode>& KeyNames() {
    static const std::map<std::string, engine::KeyCode> names = {
        {"Escape", engine::KeyCode::Escape},       {"Space", engine::KeyCode::Space},
        {"Return", engine::KeyCode::Return},       {"Backspace", engine::KeyCode::Backspace},
        {"LeftArrow", engine::KeyCode::LeftArrow}, {"RightArrow", engine::KeyCode::RightArrow},
        {"UpArrow", engine::KeyCode::UpArrow},     {"DownArrow", engine::KeyCode::DownArrow},
    };
    return names;
}

const std::map<std::string, ScriptAction::AppEvent>& AppNames() {
    using E = ScriptAction::AppEvent;
    static const std::map<std::string, E> names = {
        {"pause", E::Pause},
        {"resume", E::Resume},
        {"focus-lost", E::FocusLost},
        {"focus-gained", E::FocusGained},
        {"quit", E::Quit},
    };
    return names;
}

// One line's reading; throws the reason as a string, caught per line below.
struct LineReader {
    // Borrowed, so a reader must not outlive the parsed line it was made from.
    const Json& json;

    // The key must be present: at() throws the JSON library's own exception for a missing one, and
    // ParseScript catches only strings. Callers therefore test contains() first.
    std::string String(const char* key) const {
        const Json& v = json.at(key);
        if (!v.is_string()) throw std::string("\"") + key + "\" must be a string";
        return v.get<std::string>();
    }
    double Number(const char* key) const {
        const Json& v = json.at(key);
        if (!v.is_number()) throw std::string("\"") + key + "\" must be a number";
        double d = v.get<double>();
        if (!std::isfinite(d)) throw std::string("\"") + key + "\" must be finite";
        return d;
    }
    // Makes a misspelt or misplaced field stop the script instead of being ignored: {"at": 1,
    // "click": "Play", "x": 5} fails on "x".
    void OnlyKeys(std::initializer_list<const char*> allowed) const {
        std::set<std::string> ok(allowed.begin(), allowed.end());
        for (auto& [key, value] : json.items())
            if (!ok.count(key)) throw "unexpected field \"" + key + "\"";
    }
    // Fills either the point or the target, never both. With neither on the line it leaves both
    // empty and succeeds, so the caller decides whether an action may go without a place.
    void ReadPlace(ScriptAction& a) const {
        bool hasX = json.contains("x"), hasY = json.contains("y");
        if (hasX != hasY) throw std::string("\"x\" and \"y\" go together");
        if (hasX) {
            double x = Number("x"), y = Number("y");
            // Both edges count as inside, so (0, 0) and (1280, 720) pass.
            if (x < 0 || x > 1280 || y < 0 || y > 720)
                throw std::string("the point must lie in the 1280 x 720 screen");
            a.point = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
        }
        if (json.contains("target")) {
            if (hasX) throw std::string("give \"target\" or \"x\" and \"y\", not both");
            a.target = String("target");
            if (a.target.empty()) throw std::string("\"target\" is empty");
        }
    }
};

// The sign is required, since it is what tells a shift from a date: "+90" gives 90 and "-1.5"
// gives -1.5, while "90" and a lone "+" give nothing.
std::optional<double> ParseSignedSeconds(const std::string& text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    double value = 0;
    // The sign is stepped over by hand because from_chars does not accept a leading plus.
    const char* begin = text.data() + 1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, which refuses "+5s"; the finite test refuses "+inf", which
    // from_chars would read as a number.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return text[0] == '-' ? -value : value;
}

// Reads one parsed line into an action, or throws the reason as a string. The line number is left
// for ParseScript to fill in.
ScriptAction ReadAction(const Json& json) {
    if (!json.is_object()) throw std::string("each line must be one JSON object");
    LineReader r{json};
    ScriptAction a;
    if (!json.contains("at")) throw std::string("missing \"at\" (seconds from the start)");
    a.at = r.Number("at");
    if (a.at < 0) throw std::string("\"at\" must not be negative");

    static const char* const kinds[] = {"pointer", "click", "key", "app", "clock", "ad", "dump"};
    std::string kind;
    // Runs through every kind instead of stopping at the first match, so that a line with both
    // "click" and "key" is refused and not half obeyed.
    for (const char* k : kinds)
        if (json.contains(k)) {
            if (!kind.empty())
                throw "one action per line, found \"" + kind + "\" and \"" + k + "\"";
            kind = k;
        }
    if (kind.empty())
        throw std::string("no action: expected pointer, click, key, app, clock, ad or dump");

    if (kind == "pointer") {
        r.OnlyKeys({"at", "pointer", "x", "y", "target"});
        std::string state = r.String("pointer");
        if (state != "down" && state != "up")
            throw "\"pointer\" is \"down\" or \"up\", not \"" + state + "\"";
        a.kind = state == "down" ? ScriptAction::Kind::PointerDown : ScriptAction::Kind::PointerUp;
        r.ReadPlace(a);
        // Only a press needs a place; a release without one is valid and is handled separately in
        // ScriptPlayer::Apply.
        if (a.kind == ScriptAction::Kind::PointerDown && !a.point && a.target.empty())
            throw std::string("a pointer press needs \"x\" and \"y\" or a \"target\"");
    } else if (kind == "click") {
        r.OnlyKeys({"at", "click"});
        a.kind = ScriptAction::Kind::Click;
        a.target = r.String("click");
        if (a.target.empty()) throw std::string("\"click\" names no object");
    } else if (kind == "key") {
        r.OnlyKeys({"at", "key"});
        a.kind = ScriptAction::Kind::Key;
        std::string name = r.String("key");
        auto it = KeyNames().find(name);
        if (it == KeyNames().end()) throw "unknown key \"" + name + "\"";
        a.key = it->second;
    } else if (kind == "app") {
        r.OnlyKeys({"at", "app"});
        a.kind = ScriptAction::Kind::App;
        std::string name = r.String("app");
        auto it = AppNames().find(name);
        if (it == AppNames().end())
            throw "\"app\" is pause, resume, focus-lost, focus-gained or quit, not \"" + name +
                "\"";
        a.app = it->second;
    } else if (kind == "clock") {
        r.OnlyKeys({"at", "clock"});
        std::string value = r.String("clock");
        // The signed form is tried first, and whatever does not fit it is read as a date-time.
        // Only the date-time can be held to the allowed years here; a shift depends on the clock
        // at the moment it is applied, so ScriptPlayer::Apply checks it.
        if (auto shift = ParseSignedSeconds(value)) {
            a.kind = ScriptAction::Kind::ClockShift;
            a.clockSeconds = *shift;
        } else if (auto when = engine::DateTime::Parse(value)) {
            if (!InClockYears(*when))
                throw "\"clock\" \"" + value + "\" is outside the years " +
                    std::to_string(kFirstClockYear) + " to " + std::to_string(kLastClockYear);
            a.kind = ScriptAction::Kind::ClockSet;
            a.clockTime = *when;
        } else {
            throw "\"clock\" is \"+SECONDS\", \"-SECONDS\" or a date-time, not \"" + value + "\"";
        }
    } else if (kind == "ad") {
        r.OnlyKeys({"at", "ad"});
        std::string what = r.String("ad");
        if (what != "finish" && what != "close")
            throw "\"ad\" is \"finish\" or \"close\", not \"" + what + "\"";
        a.kind = what == "finish" ? ScriptAction::Kind::AdFinish : ScriptAction::Kind::AdClose;
    } else {
        // Only "dump" is left here, because kind is known to be one of the seven names above.
        r.OnlyKeys({"at", "dump"});
        a.kind = ScriptAction::Kind::Dump;
        a.dumpFile = r.String("dump");
        if (a.dumpFile.empty()) throw std::string("\"dump\" names no file");
    }
    return a;
}

}  // namespace

std::optional<Script> ParseScript(const std::string& text, const std::string& file,
                                  std::string& error) {
    Script script{file, {}};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so reported numbers match the file's own lines.
        ++number;
        // The carriage return is in the set so that blank lines with Windows line ends are skipped
        // too.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        auto json = engine::ParseJson(line, &why, 8);
        if (!json) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        try {
            ScriptAction action = ReadAction(*json);
            action.line = number;
            script.actions.push_back(std::move(action));
        } catch (const std::string& reason) {
            error = file + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
    }
    // A text that is empty or all blank lines gives a script without actions, which is not an
    // error.
    return script;
}

std::optional<Script> LoadScript(const std::string& file, std::string& error) {
    std::string why;
    auto text = engine::ReadTextFile(file, &why);
    if (!text) {
        // There is no line to point at, so the reader's reason is passed on without the
        // "FILE:LINE:" prefix.
        error = why;
        return std::nullopt;
    }
    return ParseScript(*text, file, error);
}

}  // namespace leverleap
