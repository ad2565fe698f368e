/*
 * Gives command-line tools a headless game to drive, and reads their level ranges. The constructor
 * sets the screen, finds or makes a profile folder, prepares the engine and opens the run's
 * services last; the destructor closes them again. Failure is kept as an error text, not thrown,
 * so a tool has to check for it before calling LoadLevel.
 */
#include "app/ToolRun.h"

#include <cstdio>
#include <cstdlib>

#include "app/RunServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/profile/GameDataController.h"
#include "game/scenes/GameScenes.h"

namespace leverleap {

namespace fs = std::filesystem;

// Accepts "7" as 7 to 7 and "3-12" as 3 to 12, within 1 to 1000. On false, first and last keep
// their values.
bool ParseLevelRange(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    const std::string a = text.substr(0, dash);
    const std::string b = dash == std::string::npos ? a : text.substr(dash + 1);
    char* end = nullptr;
    const long from = std::strtol(a.c_str(), &end, 10);
    if (a.empty() || *end) return false;
    const long to = std::strtol(b.c_str(), &end, 10);
    // Only the first dash splits the text, so "1-2-3" leaves "2-3" here and is refused at its
    // dash; "5-" leaves nothing and is refused as empty.
    if (b.empty() || *end || from < 1 || to < from || to > 1000) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

ToolRun::ToolRun(const fs::path& contentDir, const std::string& profileDir, int screenWidth,
                 int screenHeight) {
    // The screen's shape decides the view: a wider phone sees less height, so its ceiling
    // wall is lower.
    if (screenWidth > 0 && screenHeight > 0) {
        engine::Screen::width = screenWidth;
        engine::Screen::height = screenHeight;
    }
    m_run.options.headless = true;
    m_run.contentDir = contentDir;
    std::error_code ec;
    if (profileDir.empty()) {
        // A writable array, because mkdtemp puts the name it chose in place of the X's.
        char folder[] = "/tmp/leverleap-tool-XXXXXX";
        if (!mkdtemp(folder)) {
            m_error = "cannot make a profile folder in /tmp";
            return;
        }
        m_run.profileDir = folder;
        // Set only for a folder made here, so the destructor never deletes one the caller named.
        m_ownProfile = true;
    } else {
        m_run.profileDir = profileDir;
        fs::create_directories(m_run.profileDir, ec);
        // This test decides, not the error code above, so a folder that already exists is
        // accepted.
        if (!fs::is_directory(m_run.profileDir, ec)) {
            m_error = "--profile '" + profileDir + "' cannot be made a folder";
            return;
        }
    }
    // The root has to be set before OpenRunServices, which counts on it.
    engine::Resources::SetRoot(contentDir);
    engine::Random::InitState(0);
    engine::Clock::SetNow(engine::Clock::Now());
    RegisterGameScenes();
    // Info lines are dropped and the rest go to standard error, which keeps standard output for
    // the tool's own results.
    engine::Log::SetSink([](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Info) std::fprintf(stderr, "%s\n", line.text.c_str());
    });
    m_open = OpenRunServices(m_run, m_error);
}

ToolRun::~ToolRun() {
    // Closing saves the profile, so it comes before the folder is removed, and before the sink is
    // reset so that its log lines still pass through the filter.
    if (m_open) CloseRunServices();
    engine::Log::ResetSink();
    std::error_code ec;
    if (m_ownProfile) fs::remove_all(m_run.profileDir, ec);
}

void ToolRun::LoadLevel(int level) {
    // Each level starts from the same random numbers, so that what a tool finds for it does
    // not depend on which levels it played before.
    engine::Random::InitState(0);
    // The store exists only once the game scene has been loaded, so the first call loads that
    // scene twice: here to get the store, and below to play the chosen level.
    if (!GameDataController::dataController) engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    GameDataController& store = *GameDataController::dataController;
    if (store.GetWave() != level) {
        store.SetWave(level);
        if (level > 1) {
            store.SetTutorialHint(1);
            store.SetNewPlayer(1);
        }
    }
    // Loaded even when the stored wave already matched, so each call starts the level from a new
    // scene.
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
}

}  // namespace leverleap
