#pragma once
// Scripts of timed input for headless runs: JSON Lines, one action per line, each applied
// at the start of the first frame whose simulated time reaches its "at".

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace leverleap {

struct ScriptAction {
    enum class Kind {
        PointerDown,
        PointerUp,
        Click,
        Key,
        App,
        ClockShift,
        ClockSet,
        AdFinish,
        AdClose,
        Dump
    };
    enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

    int line = 0;  // in the file, from 1
    double at = 0;
    Kind kind = Kind::PointerDown;
    std::optional<engine::Vec2> point;  // 1280 x 720 reference space, origin top-left
    std::string target;                 // an object's name or path, for pointer and click
    engine::KeyCode key = engine::KeyCode::Escape;
    AppEvent app = AppEvent::Pause;
    double clockSeconds = 0;
    engine::DateTime clockTime;
    std::string dumpFile;
};

struct Script {
    std::string file;
    std::vector<ScriptAction> actions;
};

/// Parses a script's text. On a bad line returns nullopt with error = "FILE:LINE: reason".
std::optional<Script> ParseScript(const std::string& text, const std::string& file,
                                  std::string& error);
/// Reads and parses a script file; errors as ParseScript, or that the file cannot be read.
std::optional<Script> LoadScript(const std::string& file, std::string& error);

}  // namespace leverleap
