// A window run whose progress is not reaching the profile: the window says so across its
// top while it plays, and the run exits with the status a headless run has for it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/RunServices.h"
#include "app/SavingNotice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/NullRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/language/Localization.h"
#include "game/profile/StoredKeys.h"
#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// One pixel of a PNG the game wrote.
std::optional<Rgb> PixelOf(const fs::path& png, int x, int y) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(png.c_str()),
                                                                SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgb || x >= rgb->w || y >= rgb->h) return std::nullopt;
    const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
    return Rgb{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
}

// The game's environment for a window on SDL's offscreen driver, put back afterwards.
class OffscreenWindow {
public:
    OffscreenWindow() {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
            if (const char* v = std::getenv(name)) m_saved.emplace_back(name, v);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~OffscreenWindow() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        for (const auto& [name, value] : m_saved) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST(WindowSaving, TheWindowShowsThatProgressIsNotSavedAndExitsWithItsStatus) {
    struct Case {
        const char* what;
        bool unusable;  // a folder in place of profile.db: played from memory, nothing saved
        int status;
    };
    const Case cases[] = {{"a profile that saves", false, 0},
                          {"a profile.db that is a folder", true, kUnsavedStatus}};
    OffscreenWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path profile = dir.path() / "profile", shot = dir.path() / "window.png";
        if (c.unusable) fs::create_directories(profile / "profile.db");
        const std::string err = (dir.path() / "err.txt").string();
        ProgramProcess game({"--frames", "20", "--profile", profile.string(), "--screenshot",
                             shot.string(), "--at-frame", "10"},
                            nullptr, err);
        EXPECT_EQ(game.Wait(), c.status) << engine::ReadTextFile(err).value_or("");
        const std::string said = engine::ReadTextFile(err).value_or("");
        EXPECT_EQ(
            said.find("the run's progress is not all saved in the profile") != std::string::npos,
            c.unusable)
            << said;
        // The notice's plate at the top's middle, a dark red over whatever the scene drew.
        const auto pixel = PixelOf(shot, 640, 1);
        ASSERT_TRUE(pixel) << IMG_GetError();
        const bool band = pixel->r > 110 && pixel->r < 170 && pixel->g < 60 && pixel->b < 60;
        EXPECT_EQ(band, c.unusable) << pixel->r << "," << pixel->g << "," << pixel->b;
    }
}

// The notice is drawn exactly while the store says saving fails, and goes with it.
TEST(WindowSaving, TheNoticeIsDrawnWhileSavingFails) {
    TempDir dir;
    engine::SettingsStore::Reset();
    engine::NullRenderer renderer({2400, 1080});
    auto textDrawn = [&] {
        renderer.Clear(engine::Color::white());
        DrawSavingNotice(renderer);
        for (const engine::DrawCall& call : renderer.calls())
            if (call.kind == engine::DrawCall::Kind::Text) return call.text;
        return std::string();
    };
    EXPECT_EQ(textDrawn(), "") << "a store in memory alone (tests) saves nothing and fails nothing";

    std::string error;
    ASSERT_TRUE(engine::SettingsStore::Open(dir.path() / "good.db", error)) << error;
    engine::SettingsStore::SetInt(keys::Level, 2);
    engine::SettingsStore::Flush();
    EXPECT_EQ(textDrawn(), "");
    engine::SettingsStore::Close();

    fs::create_directories(dir.path() / "folder.db");
    {
        engine::Log::Capture quiet;
        EXPECT_FALSE(engine::SettingsStore::Open(dir.path() / "folder.db", error));
    }
    engine::SettingsStore::SetInt(keys::Level, 3);
    engine::SettingsStore::EndFrame();
    const std::string shown = textDrawn();
    EXPECT_NE(shown.find("Progress is not being saved"), std::string::npos) << shown;
    // At the top, within the screen, the plate under the words.
    ASSERT_GE(renderer.calls().size(), 2u);
    const engine::DrawCall& bandCall = renderer.calls()[0];
    EXPECT_EQ(bandCall.kind, engine::DrawCall::Kind::Triangles);
    for (const engine::Vec2& p : bandCall.points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 2400);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1080 * 0.1f);
    }
    // In the player's language.
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    Localization::Use("Deutsch");
    EXPECT_EQ(textDrawn(),
              "Fortschritt wird nicht gespeichert: das Profil kann nicht geschrieben werden");
    Localization::Reset();
    engine::SettingsStore::Reset();
    EXPECT_EQ(textDrawn(), "");
}

}  // namespace
}  // namespace leverleap::testing
