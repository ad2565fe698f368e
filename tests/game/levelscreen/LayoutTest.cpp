// The level screen laid out for phones held sideways, and for the widest and the narrowest
// frames the window keeps (2.4 : 1 and 4 : 3): at every screen size the widgets of
// each moment (play, the revive offer, the retry, the pause) lie on the screen, apart from
// each other, with their captions fitting; the hold button keeps to the right thumb's
// corner.

#include <algorithm>
#include <string>
#include <vector>

#include "LevelScreenFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelscreen/PauseController.h"

namespace leverleap::testing {
namespace {

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class Layout : public LevelScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
    }
    static engine::Rect RectOf(const std::string& path) {
        auto* rect = Object(path).GetComponent<engine::RectTransform>();
        if (!rect) throw std::runtime_error(path + " has no rect");
        return rect->screenRect();
    }
    /// Every widget shown, on the screen and clear of every other one.
    void ExpectApart(const std::vector<std::string>& paths) {
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width),
                                  static_cast<float>(engine::Screen::height)};
        for (size_t i = 0; i < paths.size(); ++i) {
            ASSERT_TRUE(Shown(paths[i])) << paths[i];
            const engine::Rect a = RectOf(paths[i]);
            // Within a hair: the revive button and its glow pulse, so their edges are not
            // round numbers.
            const bool inside = a.x >= screen.x - 0.01f && a.y >= screen.y - 0.01f &&
                                a.xMax() <= screen.xMax() + 0.01f &&
                                a.yMax() <= screen.yMax() + 0.01f;
            EXPECT_TRUE(inside) << paths[i] << " leaves the screen";
            for (size_t j = i + 1; j < paths.size(); ++j) {
                const engine::Rect overlap = engine::Rect::Intersect(a, RectOf(paths[j]));
                EXPECT_EQ(overlap.width * overlap.height, 0) << paths[i] << " and " << paths[j];
            }
        }
    }
    /// Every caption shown fits its rect on one line, so none is cut or wrapped.
    static void ExpectCaptionsFit() {
        std::vector<engine::Text*> texts;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (auto& object : scene->objects())
                if (object->activeInHierarchy())
                    for (engine::Text* text : object->GetComponents<engine::Text>())
                        texts.push_back(text);
        for (engine::Text* text : texts) {
            if (text->text.empty()) continue;
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || text->gameObject().name.rfind("hideTxtTuto", 0) == 0) continue;
            EXPECT_LE(text->preferredWidth(), rect->size().x)
                << text->gameObject().path() << ": '" << text->text << "'";
            EXPECT_GE(text->fontSize, 22) << text->gameObject().path() << " is too small to read";
        }
    }
    const std::vector<std::string> kPlay = {
        "Canvas/txtLevel",   "Canvas/imgCoin",  "Canvas/ScorePlate",         "Canvas/pauseButton",
        "Canvas/AnglePlate", "Canvas/PowerBar", "Canvas/PowerBar/powerText", "Canvas/TapButton"};
};

TEST_P(Layout, InPlayTheCornersHoldTheirWidgetsApart) {
    Play();
    ui().ShowTutorialAngle();
    StepSeconds(1.6);
    std::vector<std::string> shown = kPlay;
    shown.push_back("Canvas/panelTutorialAngle");
    ExpectApart(shown);
    ExpectCaptionsFit();
    // The hold button sits in the bottom-right corner, where the right thumb rests.
    const engine::Rect hold = RectOf("Canvas/TapButton");
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    EXPECT_GT(hold.xMin(), w * 0.8f);
    EXPECT_GT(hold.yMin(), h * 0.75f);
    // Narrower than 16:9 (a tablet's 4:3) the interface shrinks with the width, on a screen
    // that is physically larger: the thumb's share is of the 16:9 band laid out.
    EXPECT_GT(hold.height, std::min(h, w * 9 / 16) * 0.15f) << "big enough for a thumb";
}

TEST_P(Layout, TheReviveOfferAndItsCaptionStayClearOfWhatRemains) {
    Play(engine::SimulatedAdNetwork::Fill::NoFill);
    DieWithTheReviveOffer();
    ui().ShowVideoNotAvailable();
    StepSeconds(0.5);
    const std::string revive = kRevive;
    ExpectApart({"Canvas/ScorePlate", "Canvas/AnglePlate", "Canvas/PowerBar",
                 "Canvas/PowerBar/powerText", "Canvas/TapButton", revive + "/Title",
                 revive + "/bigGlow", revive + "/NoThanksButtonClick",
                 "Canvas/videoNotAvailableText"});
    ExpectCaptionsFit();
}

TEST_P(Layout, TheRetryAndThePausePanelFitTheScreen) {
    Play();
    Die(0);
    StepSeconds(3);
    const std::string panel = "Canvas/GameOverPanel";
    ExpectApart({"Canvas/ScorePlate", "Canvas/AnglePlate", "Canvas/PowerBar",
                 "Canvas/PowerBar/powerText", "Canvas/TapButton", panel + "/animGameOver",
                 panel + "/imgScore", std::string(kRetry) + "/OnResetClick",
                 std::string(kRetry) + "/OnMainMenuClick"});
    ExpectCaptionsFit();
    ui().OnResetClick();
    Step(2);
    PauseController::instance->PauseButtonClick();
    Step();
    ExpectApart({"Canvas/pausePanel/Box", "Canvas/txtLevel", "Canvas/imgCoin"});
    ExpectCaptionsFit();
}

INSTANTIATE_TEST_SUITE_P(Phones, Layout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080},
                                           ScreenSize{1920, 1080}, ScreenSize{2960, 1440},
                                           ScreenSize{1024, 768}, ScreenSize{2592, 1080}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace leverleap::testing
