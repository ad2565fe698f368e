#pragma once
// What the developer tools (the bot, the level checker) share: a headless game with its
// services open on a profile (a fresh one in /tmp, removed at the end, unless one is given),
// and the game's info lines left out of their output.

#include <filesystem>
#include <string>

#include "app/HeadlessRun.h"
#include "engine/app/HeadlessRunner.h"

namespace leverleap {

/// Reads "A-B" (or a single level "A") into first and last: 1 <= A <= B.
bool ParseLevelRange(const std::string& text, int& first, int& last);

class ToolRun {
public:
    /// A screen size of 0 keeps the headless default (1280 x 720).
    ToolRun(const std::filesystem::path& contentDir, const std::string& profileDir,
            int screenWidth = 0, int screenHeight = 0);
    ~ToolRun();
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    /// False (with error set, one line) when the run could not be set up.
    bool ok() const { return m_open; }
    const std::string& error() const { return m_error; }

    /// Loads the level scene at the given level, as played by a player who has done the
    /// tutorial when the level is past the first.
    void LoadLevel(int level);
    void Step() { m_runner.Step(); }

private:
    engine::HeadlessRunner m_runner;
    RunSettings m_run;
    bool m_ownProfile = false;
    bool m_open = false;
    std::string m_error;
};

}  // namespace leverleap
