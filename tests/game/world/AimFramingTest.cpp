// The camera's framing of an aim: on every shipped level, at every lever, on a 16:9 and a
// wide phone, the hero, his lever and his target are in view and nothing of the shot lies
// under a control; the controls stand where the framing thinks they do; the level session
// travels the camera to the framed place after a landing.

#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Tags.h"
#include "game/level/DataLevel.h"
#include "game/level/LevelLayout.h"
#include "game/levelscreen/LevelHudLayout.h"
#include "game/world/AimFraming.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

struct ScreenSize {
    int width, height;
};

class AimFramingTest : public GamePlayTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
    }
    AimView View() const {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height), 0};
    }
};

TEST_P(AimFramingTest, EveryShippedAimShowsItsShotClearOfTheControls) {
    auto data = DataLevel::Load();
    ASSERT_TRUE(data);
    int aims = 0;
    for (int n = 1; n <= data->maxLevel; ++n) {
        std::string error;
        auto level = LoadLevelDef(n, &error);
        ASSERT_TRUE(level) << error;
        // The first level teaches until it is won: its aims are framed around the tutorial's
        // prompts, hint button, hand and bubble too, and without them once it is done.
        for (const bool tutorial : {false, true}) {
            if (tutorial && n != 1) continue;
            AimView view = View();
            view.tutorial = tutorial;
            for (const AimScene& aim : AimScenes(*level, view.WeightTopLimit())) {
                const float x = FrameAim(aim, view, 0);
                for (const std::string& fault : FramingFaults(aim, view, x))
                    ADD_FAILURE() << "level " << n << (tutorial ? " (tutorial)" : "") << " at "
                                  << view.screenWidth << "x" << view.screenHeight << ", " << fault;
                ++aims;
            }
        }
    }
    EXPECT_GE(aims, 2 * data->maxLevel) << "every level has a lever and a finish to aim at";
}

// The framing's view of the tutorial is the tutorial: a hint button over the finish, or a
// bubble over a gem, is a fault it reports.
TEST_P(AimFramingTest, TheTutorialsWidgetsAndBubbleCountAsCovering) {
    auto level = LoadLevelDef(1);
    ASSERT_TRUE(level);
    AimView view = View();
    view.tutorial = true;
    const AimScene last = AimScenes(*level, view.WeightTopLimit()).back();
    // The camera that puts the finish's right end under the middle of the hint button.
    const engine::Vec2 canvas = hud::CanvasSize(view.screenWidth, view.screenHeight);
    const engine::Rect button = hud::kTutorialHintButton.On(canvas);
    const FramingBox onScreen = view.ToWorld(button, 0);
    AimScene covered = last;
    covered.target = {{(onScreen.min.x + onScreen.max.x) / 2 - 0.1f, onScreen.min.y + 0.05f},
                      {(onScreen.min.x + onScreen.max.x) / 2 + 0.1f, onScreen.min.y + 0.15f}};
    bool named = false;
    for (const std::string& fault : FramingFaults(covered, view, 0))
        named |= fault.find("btnHint") != std::string::npos;
    EXPECT_TRUE(named) << "a target under the tutorial's hint button is a fault";
    view.tutorial = false;
    for (const std::string& fault : FramingFaults(covered, view, 0))
        EXPECT_EQ(fault.find("btnHint"), std::string::npos)
            << "no hint button without the tutorial";

    view.tutorial = true;
    const auto bubble = view.Bubble(last, 0);
    ASSERT_TRUE(bubble);
    covered = last;
    covered.onPath.push_back(
        {"gem 9", {bubble->min, {bubble->min.x + 0.1f, bubble->min.y + 0.1f}}});
    named = false;
    for (const std::string& fault : FramingFaults(covered, view, 0))
        named |= fault == last.name + ": gem 9 under the hero's bubble";
    EXPECT_TRUE(named) << "a gem under the hero's speech bubble is a fault";
}

TEST_P(AimFramingTest, TheControlsStandWhereTheFramingKeepsThingsFromThem) {
    PastTheTutorial();
    LoadLevel();
    const engine::Vec2 canvas = hud::CanvasSize(static_cast<float>(engine::Screen::width),
                                                static_cast<float>(engine::Screen::height));
    for (const hud::Control& control : View().Controls()) {
        auto* rect =
            Object(std::string("Canvas/") + control.name).GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control.name;
        const engine::Rect built = rect->canvasRect(), planned = control.placement.On(canvas);
        EXPECT_NEAR(built.xMin(), planned.xMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMin(), planned.yMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.xMax(), planned.xMax(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMax(), planned.yMax(), 0.5f) << control.name;
    }
}

TEST_P(AimFramingTest, TheTutorialsWidgetsStandWhereTheFramingKeepsThingsFromThem) {
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);  // level 1, its tutorial
    StepSeconds(1.5);
    const engine::Vec2 canvas = hud::CanvasSize(static_cast<float>(engine::Screen::width),
                                                static_cast<float>(engine::Screen::height));
    for (const hud::Control& control : hud::kTutorialControls) {
        // Hidden ones too: each shows in its turn.
        engine::Transform* found = Object("Canvas").transform().Find(control.name);
        ASSERT_NE(found, nullptr) << control.name;
        auto* rect = found->gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control.name;
        const engine::Rect built = rect->canvasRect(), planned = control.placement.On(canvas);
        EXPECT_NEAR(built.xMin(), planned.xMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMin(), planned.yMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.xMax(), planned.xMax(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMax(), planned.yMax(), 0.5f) << control.name;
    }
    // The arrow has stopped and the hero asks "Ready?": his bubble stands where the
    // framing thinks, over the first aim the camera framed around it.
    StepSeconds(2.5);
    auto& talk = Object("Canvas/TutorialHint/panelHint/talk2");
    ASSERT_TRUE(talk.activeInHierarchy()) << "the hero speaks once the arrow stops";
    auto level = LoadLevelDef(1);
    ASSERT_TRUE(level);
    AimView view = View();
    view.tutorial = true;
    const float heroX = player().transform().position().x;
    const float cameraX = engine::Camera::main()->transform().position().x;
    AimScene aim = AimFrom(*level, 0, heroX, view.WeightTopLimit());
    const float feet = player().transform().position().y;
    aim.hero.max.y += feet - aim.hero.min.y;
    aim.hero.min.y = feet;
    const auto planned = view.Bubble(aim, cameraX);
    ASSERT_TRUE(planned);
    const engine::Rect built = talk.GetComponent<engine::RectTransform>()->canvasRect();
    const FramingBox world = view.ToWorld(built, cameraX);
    EXPECT_NEAR(world.min.x, planned->min.x, 0.02f);
    EXPECT_NEAR(world.max.x, planned->max.x, 0.02f);
    EXPECT_NEAR(world.max.y, planned->max.y, 0.02f);
    EXPECT_GT(world.min.y, planned->min.y) << "its tail reaches under the bubble";
}

TEST_P(AimFramingTest, TheCameraTravelsToTheFramedPlaceAfterALanding) {
    PastTheTutorial(3);
    LoadLevel();
    auto level = LoadLevelDef(3);
    ASSERT_TRUE(level);
    const float start = engine::Camera::main()->transform().position().x;
    EXPECT_NEAR(start, FrameAim(AimScenes(*level, View().WeightTopLimit())[0], View(), 0), 0.03f)
        << "the first aim is framed from the start";

    // The hero is put down in the middle of the second lever's safe part.
    const AimScene second = AimScenes(*level, View().WeightTopLimit())[1];
    const float heroX = (second.hero.min.x + second.hero.max.x) / 2;
    player().rb->SetPosition({heroX, second.hero.min.y + 0.3f});
    player().rb->SetVelocity({0, 0});
    StepSeconds(2.5);
    ASSERT_EQ(LandPart(1).tag, tags::Lever0) << "he landed on the second lever";
    const float framed = FrameAim(
        AimFrom(*level, 1, player().transform().position().x, View().WeightTopLimit()), View(), 0);
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, framed, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Phones, AimFramingTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace leverleap::testing
