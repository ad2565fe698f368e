// The first level's tutorial: the hint step, its button, and the mass window the bar must
// reach whatever the launch coefficients.

#include <string>

#include "engine/ui/Button.h"
#include "game/gameplay/TutorialHint.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class TutorialTest : public GamePlayTest {
protected:
    // The instance is dereferenced without a check, so a level must be loaded before this is
    // called.
    TutorialHint& tutorial() { return *TutorialHint::instance; }
    // The press and the release each get a frame of their own, so the event system sees them as
    // two separate steps. A failed ASSERT here leaves only this helper, and the calling test
    // carries on.
    void Click(engine::GameObject& object) {
        auto at = engine::EventSystem::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << object.name;
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    int CountHint() { return engine::SettingsStore::GetInt("COUNT_HINT"); }
};

TEST_F(TutorialTest, OnePressOfTheHintButtonAppliesTheHintOnceAfterManyLandings) {
    LoadLevel();  // a fresh profile: level 1 teaches
    ASSERT_EQ(GameDataController::dataController->GetTutorialHint(), 0);
    // Three landings stand for a player who keeps missing the hint. Were the button's listener
    // added on each one, the count would be 3 and a single press would apply the hint three times.
    for (int landing = 0; landing < 3; ++landing) tutorial().CheckTutorialHint();
    EXPECT_TRUE(tutorial().checkHintVideo);
    EXPECT_EQ(tutorial().btnHint->onClick.listenerCount(), 1);
    StepSeconds(1.1);
    ASSERT_TRUE(tutorial().arrowHint->activeInHierarchy()) << "the arrow points at the button";
    ASSERT_TRUE(tutorial().btnHint->gameObject().activeInHierarchy());
    EXPECT_FALSE(tutorial().panleTut1->activeSelf());
    // Both counts are taken just before the click, so the checks below measure only what this one
    // press adds.
    const int hintsBefore = CountHint();
    const int eventsBefore = EventCount("hint");
    Click(tutorial().btnHint->gameObject());
    EXPECT_EQ(CountHint(), hintsBefore + 1);
    EXPECT_EQ(EventCount("hint"), eventsBefore + 2) << "one analytics event and its social twin";
    EXPECT_TRUE(tutorial().checkTutAngel);
    EXPECT_FALSE(tutorial().panelHint->activeSelf());
    EXPECT_FALSE(tutorial().txtVideoHint->gameObject().activeSelf());
}

TEST_F(TutorialTest, AfterTheTutorialTheHintStepChangesNothing) {
    PastTheTutorial();
    LoadLevel();
    // The count is compared with its value after loading, not with zero, so the test holds
    // whatever listeners the level itself puts on the button.
    const int listeners = tutorial().btnHint->onClick.listenerCount();
    tutorial().CheckTutorialHint();
    StepSeconds(1.1);
    EXPECT_FALSE(tutorial().checkHintVideo);
    EXPECT_EQ(tutorial().btnHint->onClick.listenerCount(), listeners);
    EXPECT_FALSE(tutorial().panelHint->activeSelf());
    EXPECT_FALSE(tutorial().panleTut1->activeSelf()) << "no banner for a returning player";
}

// The window runs from target + 0.4 to target + 0.8 and is shifted as a whole to stay within 5 to
// 10, keeping its width of 0.4. A target of 6.85 gives 7.25 to 7.65. A target of 4.5 would start
// at 4.9 and is raised to 5.0, and 9.3 would end at 10.1 and is lowered to 9.6 to 10.0.
TEST(TutorialMassWindow, StaysOnTheBarWhateverTheTarget) {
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
        // The stored profile is wiped in every round, because the round before has played on it
        // and the tutorial is for a new player.
        engine::SettingsStore::DeleteAll();
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        StepSeconds(0.1);
        // The coefficients are changed after the level has loaded but before the arrow stops, so
        // the weight step that follows already works with them.
        game().a = c.a;
        game().b = c.b;
        StepSeconds(2.5);
        ASSERT_TRUE(player().runWeigh) << "the arrow stopped at 50 degrees";
        Hold();
        // Holding for 5 s gives the bar time to climb into the window. The mass is checked before
        // the release, while it is still held, and the release then has to drop the weight.
        StepSeconds(5);
        EXPECT_TRUE(game().jump) << "the bar reached the window";
        EXPECT_GE(game().mass, game().minMass);
        EXPECT_LE(game().mass, game().maxMass);
        Release();
        EXPECT_FALSE(game().isAllowInitWeight) << "the weight dropped";
    }
}

}  // namespace
}  // namespace leverleap::testing
