#pragma once
// A run of the game in a window, and screenshots of what the window would show.

#include <memory>
#include <string>

#include "app/HeadlessRun.h"

namespace engine {
class Window;
}

namespace leverleap {

/// The scene a window opens on when --scene does not say.
std::string WindowStartScene(const Options& options);

/// Opens the game's window (1280 x 720, resizable); nullptr with error set, one line naming
/// --headless and --screenshot, when the machine has no display.
std::unique_ptr<engine::Window> OpenGameWindow(std::string& error);
/// Opens an invisible window (1280 x 720 unless told) on the offscreen driver, for
/// screenshots.
std::unique_ptr<engine::Window> OpenScreenshotWindow(std::string& error, int width = 1280,
                                                     int height = 720);
/// Draws the scenes as they are now, with the window's saving notice when there is one, and
/// writes the frame to a PNG; false with error set.
bool WriteScreenshot(engine::Window& window, const std::string& file, std::string& error);

/// Plays in the window until it is closed or the game quits (or --frames / --seconds run
/// out), at Application::targetFrameRate (100 when unset), or with vsync at the display's
/// rate. Returns the exit status, as RunHeadless does (kUnsavedStatus included); while the
/// progress is not reaching the profile the window says so across its top (DrawSavingNotice).
int RunWindow(const RunSettings& run, std::unique_ptr<engine::Window> window);

}  // namespace leverleap
