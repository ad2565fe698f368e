// A window on an X display drawn by SDL's software renderer shows its frames through the
// display server's shared memory, not through an OpenGL texture: on a machine without a
// GPU that texture is Mesa's software OpenGL, which costs a frame 4 to 5 ms. Run on a
// private Xvfb screen where one is installed.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Window.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

// Xvfb on a display of its own choosing, stopped when this goes.
class PrivateXvfb {
public:
    PrivateXvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        const ssize_t got = m_pid > 0 ? read(fds[0], buffer, sizeof buffer - 1) : -1;
        close(fds[0]);
        if (got <= 0) return;
        const std::string number = std::string(buffer).substr(0, std::string(buffer).find('\n'));
        // On a busy machine the server may take a while to take connections after it has
        // named its display: wait until its socket answers, up to 10 s.
        const std::string socketPath = "/tmp/.X11-unix/X" + number;
        for (int tries = 0; tries < 200; ++tries) {
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
            const bool answered =
                s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (s >= 0) close(s);
            if (answered) {
                m_display = ":" + number;
                return;
            }
            usleep(50000);
        }
    }
    ~PrivateXvfb() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    const std::optional<std::string>& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::optional<std::string> m_display;
};

bool MapsHold(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

class WindowPresentTest : public HeadlessTest {};

TEST_F(WindowPresentTest, TheSoftwareRenderersFramesReachTheDisplayWithoutOpenGL) {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to show a window";
    PrivateXvfb xvfb;
    ASSERT_TRUE(xvfb.display()) << "Xvfb did not start";
    const char* was = std::getenv("DISPLAY");
    const std::optional<std::string> display = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("DISPLAY", xvfb.display()->c_str(), 1);
    // The other tests' windows ask SDL for its offscreen driver above everything else.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    {
        engine::WindowSettings settings;
        std::string error;
        auto window = engine::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        for (int i = 0; i < 3; ++i) {
            window->renderer().Clear({0.2f, 0.4f, 0.6f, 1});
            window->renderer().FillTriangles({{0, 0}, {600, 0}, {0, 400}}, {1, 1, 1, 1});
            window->Present();
        }
        EXPECT_FALSE(MapsHold("swrast_dri") || MapsHold("libGLX_mesa"))
            << "the window's frames go through OpenGL";
    }
    engine::Window::ShutDown();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (display)
        setenv("DISPLAY", display->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace
}  // namespace leverleap::testing
