// The first level's tutorial: the hint step, its button, and the mass window the bar must
// reach whatever the launch coefficients.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/ShotSimulator.h"
#include "game/profile/StoredKeys.h"
#include "game/tutorial/TutorialHint.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

// The tests here play the tutorial of the first level by holding, releasing and clicking, step the
// frames in between, then read the state of the hint panel, the game and the player. Most start
// from a fresh profile, since a finished tutorial shows no prompts. The usual path is to load the
// level, wait until the arrow stops, hold until the bar freezes and release. One test takes no
// level at all and checks the window arithmetic alone. The others check the hint button, the typed
// bubble, the cost of a charge and the layout of prompts on screen.
class TutorialTest : public GamePlayTest {
protected:
    TutorialHint& tutorial() { return *TutorialHint::instance; }
    // The press and the release each get a frame of their own, so both are handled as input before
    // the caller looks at the result. A failed ASSERT in here leaves just this helper, and the
    // calling test carries on.
    void Click(engine::GameObject& object) {
        auto at = engine::EventSystem::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << object.name;
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    int CountHint() { return engine::SettingsStore::GetInt(keys::COUNT_HINT); }
};

TEST_F(TutorialTest, OnePressOfTheHintButtonAppliesTheHintOnceAfterManyLandings) {
    LoadLevel();  // a fresh profile: level 1 teaches
    ASSERT_EQ(GameDataController::dataController->GetTutorialHint(), 0);
    // Three calls stand for three landings. If each added its own listener, the single click below
    // would count the hint three times.
    for (int landing = 0; landing < 3; ++landing) tutorial().CheckTutorialHint();
    EXPECT_TRUE(tutorial().checkHintVideo);
    EXPECT_EQ(tutorial().btnHint->onClick.listenerCount(), 1);
    StepSeconds(1.1);
    ASSERT_TRUE(tutorial().arrowHint->activeInHierarchy()) << "the arrow points at the button";
    ASSERT_TRUE(tutorial().btnHint->gameObject().activeInHierarchy());
    EXPECT_FALSE(tutorial().panleTut1->activeSelf());
    // Both counts are taken just before the click, so the checks compare a difference and do not
    // depend on what the store or the event log held earlier.
    const int hintsBefore = CountHint();
    const int eventsBefore = EventCount("hint");
    Click(tutorial().btnHint->gameObject());
    EXPECT_EQ(CountHint(), hintsBefore + 1);
    EXPECT_EQ(EventCount("hint"), eventsBefore) << "the hint is free: no video is reported";
    EXPECT_TRUE(tutorial().checkTutAngel);
    EXPECT_FALSE(tutorial().panelHint->activeSelf());
    EXPECT_FALSE(tutorial().txtVideoHint->gameObject().activeSelf());
}

// The hero says his lines a letter every 0.05 s, each time his bubble shows.
TEST_F(TutorialTest, TheHerosBubbleTypesItsLineEachTimeItShows) {
    LoadLevel();
    // The bubble sits under this panel, so it would stay hidden, whatever its own flag says, while
    // the panel is off.
    tutorial().panelHint->SetActive(true);
    engine::GameObject& bubble = tutorial().talk1->gameObject();
    auto* line = bubble.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(line, nullptr);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "first showing" : "shown again");
        bubble.SetActive(true);
        // At 0.05 s a letter, 0.12 s is time for two letters and part of a third. The further 0.3
        // s makes 0.42 s, well past the 0.25 s that the five characters need.
        StepSeconds(0.12);
        EXPECT_EQ(line->text, "Ni") << "two letters in";
        StepSeconds(0.3);
        EXPECT_EQ(line->text, "Nice!");
        // Hiding the bubble ends the first showing. In the second pass a line left over from the
        // first would read "Nice!" where "Ni" is expected.
        bubble.SetActive(false);
        Step();
    }
}

TEST_F(TutorialTest, AfterTheTutorialTheHintStepChangesNothing) {
    PastTheTutorial();
    LoadLevel();
    // The count is compared with itself before the call, so listeners that the button already has
    // do not matter.
    const int listeners = tutorial().btnHint->onClick.listenerCount();
    tutorial().CheckTutorialHint();
    // This is the same wait after which the first test finds the arrow on screen, so a hint that
    // merely came late would still be caught.
    StepSeconds(1.1);
    EXPECT_FALSE(tutorial().checkHintVideo);
    EXPECT_EQ(tutorial().btnHint->onClick.listenerCount(), listeners);
    EXPECT_FALSE(tutorial().panelHint->activeSelf());
    EXPECT_FALSE(tutorial().panleTut1->activeSelf()) << "no banner for a returning player";
}

TEST(TutorialMassWindow, StaysOnTheBarWhateverTheTarget) {
    // The window is 0.4 wide and starts 0.4 above the target: 6.85 gives 7.25 to 7.65. It is then
    // shifted whole to fit the bar from 5 to 10. A target of 4.5 would start at 4.9 and is moved
    // to 5.0, while 9.3 would end at 10.1 and is moved back to 9.6 to 10.0.
    const struct {
        float target, low, high;
    } cases[] = {{6.85f, 7.25f, 7.65f},
                 {3.3f, 5.0f, 5.4f},
                 {13.7f, 9.6f, 10.0f},
                 {4.5f, 5.0f, 5.4f},
                 {9.3f, 9.6f, 10.0f}};
    for (const auto& c : cases) {
        auto [low, high] = Game::TutorialMassWindow(c.target, 5, 10);
        EXPECT_NEAR(low, c.low, 1e-4f) << c.target;
        EXPECT_NEAR(high, c.high, 1e-4f) << c.target;
    }
}

// With other launch coefficients the bar still reaches the window and the weight drops.
TEST_F(TutorialTest, ANewPlayerCanDropTheWeightWithAnyLaunchCoefficients) {
    const struct { float a, b; } configs[] = {{0, 1}, {1, 1}, {0, 0.5f}};
    for (const auto& c : configs) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        // Wiping the store before the load makes every pass a new player's. Otherwise progress
        // saved in one pass could carry over into the next.
        engine::SettingsStore::DeleteAll();
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        StepSeconds(0.1);
        // The coefficients are set after the scene has loaded and before the hold, so the charge
        // is worked out with them.
        game().a = c.a;
        game().b = c.b;
        StepSeconds(2.5);
        ASSERT_TRUE(player().runWeigh) << "the arrow stopped at 50 degrees";
        Hold();
        StepSeconds(5);
        EXPECT_TRUE(game().jump) << "the bar reached the window";
        EXPECT_GE(game().mass, game().minMass);
        EXPECT_LE(game().mass, game().maxMass);
        Release();
        EXPECT_FALSE(game().isAllowInitWeight) << "the weight dropped";
    }
}

// The tutorial's charge is the flight model's: the bar freezes on a charge that lands the
// new player on the next lever, whatever the launch coefficients, as long as one does.
TEST_F(TutorialTest, TheTutorialsFirstShotLandsWithAnyLaunchCoefficientsThatCanWin) {
    // A pair belongs in this list only if some charge lands the hero with it, because the score is
    // checked too. The test above asks just for a frozen bar and a dropped weight.
    const struct { float a, b; } configs[] = {{0, 1}, {0.2f, 0.6f}, {0, 0.8f}, {0.3f, 1}};
    for (const auto& c : configs) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        engine::SettingsStore::DeleteAll();
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        StepSeconds(0.1);
        game().a = c.a;
        game().b = c.b;
        StepSeconds(2.5);
        ASSERT_TRUE(player().runWeigh) << "the arrow stopped at 50 degrees";
        Hold();
        // The loop ends on the frame the bar freezes, or after 600 frames if it never does, which
        // the next line reports.
        for (int frame = 0; frame < 600 && !game().jump; ++frame) Step();
        ASSERT_TRUE(game().jump) << "the bar froze in the window";
        // The press is held a little past the freeze. If the charge went on changing meanwhile,
        // the shot would no longer be the one that lands.
        StepSeconds(0.3);
        Release();
        StepSeconds(3);
        EXPECT_EQ(game().score, 1) << "he landed on the next lever";
        EXPECT_FALSE(player().ragdoll->applied);
    }
}

// The window the tutorial's bar freezes in is checked against the flight model, but a frame of
// the charge flies the formula's charge alone when it wins, not every charge of the bar.
TEST_F(TutorialTest, AChargeFrameFliesNoMoreThanTheFormulasChargeWhenItWins) {
    LoadLevel();  // a fresh profile and the built-in launch coefficients
    StepSeconds(2.5);
    ASSERT_TRUE(player().runWeigh) << "the arrow stopped at 50 degrees";
    // FlightsSimulated is a running total, so its value here is the starting point; after the loop
    // the same variable is turned into the number of flights added.
    long mostInAFrame = 0, all = FlightsSimulated();
    // Runs one frame's work and keeps the largest growth of the flight total seen so far. A frame
    // that tried ten charges would leave 10 here.
    auto step = [&](const std::function<void()>& frame) {
        const long before = FlightsSimulated();
        frame();
        mostInAFrame = std::max(mostInAFrame, FlightsSimulated() - before);
    };
    // The press is measured as well, because the window may already be worked out while it is
    // handled.
    step([&] { Hold(); });
    for (int frame = 0; frame < 600 && !game().jump; ++frame) step([&] { Step(); });
    ASSERT_TRUE(game().jump) << "the bar froze in the window";
    all = FlightsSimulated() - all;
    EXPECT_EQ(all, 1) << "the window is worked out once for the aim";
    EXPECT_EQ(mostInAFrame, 1);
    Release();
    StepSeconds(3);
    EXPECT_EQ(game().score, 1) << "he landed on the next lever";
}

// The hero's bubble stands at his upper left, on the screen, from the frame it is shown in.
TEST_F(TutorialTest, TheBubbleStandsOverTheHerosHeadFromItsFirstFrame) {
    LoadLevel();
    for (int frame = 0; frame < 1200 && !player().runWeigh; ++frame) Step();
    ASSERT_TRUE(player().runWeigh) << "the arrow stops and the bubble asks";
    engine::GameObject& bubble = tutorial().talk2->gameObject();
    auto* rect = bubble.GetComponent<engine::RectTransform>();
    // Hiding, moving to the origin and showing again happen without a step, so the right place can
    // come only from the showing itself, not from a later frame's update.
    bubble.SetActive(false);
    rect->SetAnchoredPosition({0, 0});  // where the scene leaves it before its first show
    bubble.SetActive(true);             // with no frame run since
    const engine::Rect r = rect->screenRect();
    const engine::Vec3 feet =
        engine::Camera::main()->WorldToScreenPoint(player().transform().position());
    EXPECT_LT(r.xMin(), feet.x) << "to his left";
    EXPECT_GT(r.xMax(), feet.x - 100) << "yet near him";
    // Screen y grows downwards, so the lower edge of the bubble must be over 100 above the feet.
    // For the same reason the upper left corner is the one checked against 0 below.
    EXPECT_LT(r.yMax(), feet.y - 100) << "above his head";
    EXPECT_GE(r.xMin(), 0);
    EXPECT_GE(r.yMin(), 0);
}

// A first-time player reads one prompt at each step of the tutorial, and nothing on the
// screen covers another: the prompt, the hero's bubble, the hand, the play readouts; nor
// does a prompt or the bubble cover the weight, which the prompts are about.
TEST_F(TutorialTest, EachStepShowsOnePromptClearOfEverythingElse) {
    const std::vector<std::string> prompts = {
        "Canvas/TutorialHint/panleTut1", "Canvas/panelTutorialAngle", "Canvas/panelTutorialMass",
        "Canvas/TutorialHint/panelHint/arrowHint"};
    const std::string panel = "Canvas/TutorialHint/panelHint/";
    // The arrow prompt is listed by its caption, pointer and button, not as a whole, since a
    // parent's rectangle could overlap its own children.
    const std::vector<std::string> widgets = {"Canvas/txtLevel",
                                              "Canvas/imgCoin",
                                              "Canvas/ScorePlate",
                                              "Canvas/pauseButton",
                                              "Canvas/AnglePlate",
                                              "Canvas/PowerBar",
                                              "Canvas/PowerBar/powerText",
                                              panel + "talk1",
                                              panel + "talk2",
                                              panel + "txtAngel",
                                              panel + "imgTouch",
                                              panel + "imgDontTouch",
                                              panel + "arrowHint/Caption",
                                              panel + "arrowHint/Pointer",
                                              panel + "arrowHint/btnHint",
                                              "Canvas/TutorialHint/panleTut1",
                                              "Canvas/panelTutorialAngle",
                                              "Canvas/panelTutorialMass"};
    // A path that finds nothing counts as not shown. A renamed widget would therefore drop out of
    // the overlap check without failing it, so keep these paths in step with the scene.
    auto shown = [](const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        return found && found->activeInHierarchy();
    };
    auto expectOnePromptApart = [&](const std::string& prompt) {
        for (const std::string& p : prompts) EXPECT_EQ(shown(p), p == prompt) << p;
        std::vector<std::pair<std::string, engine::Rect>> seen;
        for (const std::string& w : widgets)
            if (shown(w))
                seen.emplace_back(w, Object(w).GetComponent<engine::RectTransform>()->screenRect());
        // Starting j after i compares each pair once and never a widget with itself. Rectangles
        // that merely touch share an area of 0 and pass.
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const engine::Rect overlap =
                    engine::Rect::Intersect(seen[i].second, seen[j].second);
                EXPECT_EQ(overlap.width * overlap.height, 0)
                    << seen[i].first << " and " << seen[j].first;
            }
        engine::GameObject* weight = engine::GameObject::Find("Weight");
        engine::Camera* camera = engine::Camera::main();
        // Without a visible weight or a camera there is nothing to cover, so the rest is skipped
        // and is not a failure.
        if (!weight || !weight->activeInHierarchy() || !camera) return;
        const engine::Vec3 at = weight->transform().position();
        // The weight is taken as a box 0.56 wide and 0.5 high in world units. World y points up
        // and screen y down, so adding 0.25 gives the smaller screen y that MinMax needs first.
        const engine::Vec3 lo = camera->WorldToScreenPoint(at + engine::Vec3{-0.28f, 0.25f, 0});
        const engine::Vec3 hi = camera->WorldToScreenPoint(at + engine::Vec3{0.28f, -0.25f, 0});
        const engine::Rect weightOnScreen = engine::Rect::MinMax({lo.x, lo.y}, {hi.x, hi.y});
        // The hero's bubble too: it follows him, and the weight hangs to his right.
        std::vector<std::string> over = prompts;
        over.push_back(panel + "talk1");
        over.push_back(panel + "talk2");
        for (const std::string& p : over)
            if (shown(p)) {
                const engine::Rect overlap = engine::Rect::Intersect(
                    weightOnScreen, Object(p).GetComponent<engine::RectTransform>()->screenRect());
                EXPECT_EQ(overlap.width * overlap.height, 0) << p << " covers the weight";
            }
    };
    // Counts 100 frames to a second, so 12 seconds allow 1200 steps. The condition is asked once
    // more at the end, so that reaching it on the very last frame still counts.
    auto stepUntil = [&](const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 100 && !done(); ++frame) Step();
        return done();
    };

    LoadLevel();  // a fresh profile: level 1 teaches
    {
        SCOPED_TRACE("wait for the arrow");
        expectOnePromptApart("Canvas/TutorialHint/panleTut1");
    }
    // The first round goes from the aim through the landing to the hint; the second repeats the
    // aim and the charge after the hint was taken, and stops at the release.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(stepUntil([&] { return player().runWeigh; }, 12)) << "the arrow stops";
        StepSeconds(1.6);  // the caption has typed itself out
        {
            SCOPED_TRACE("hold");
            expectOnePromptApart("Canvas/panelTutorialAngle");
            EXPECT_TRUE(shown(panel + "imgTouch"));
        }
        Hold();
        ASSERT_TRUE(stepUntil([&] { return game().jump; }, 6)) << "the bar reaches the window";
        StepSeconds(1.6);
        {
            SCOPED_TRACE("let go");
            expectOnePromptApart("Canvas/panelTutorialMass");
            EXPECT_TRUE(shown(panel + "imgDontTouch"));
        }
        Release();
        if (round == 1) break;
        ASSERT_TRUE(stepUntil([&] { return shown(panel + "arrowHint"); }, 8)) << "he landed";
        {
            SCOPED_TRACE("take the hint");
            expectOnePromptApart("Canvas/TutorialHint/panelHint/arrowHint");
        }
        // Taking the hint closes its panel, and the next round then waits for the arrow to stop
        // again.
        Click(tutorial().btnHint->gameObject());
    }
}

}  // namespace
}  // namespace leverleap::testing
