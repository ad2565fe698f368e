// The level screen in play: the texts it keeps, the typed tutorial captions, the caption
// that says no video is available, and the opening transition.

#include "LevelScreenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// The stored values are set before Play, since the screen fills its texts while the level starts.
TEST_F(LevelScreenTest, TheSceneStartsWithTheLevelTheGemsAndTheOpeningTransition) {
    SettingsStore::SetInt(keys::Level, 12);
    SettingsStore::SetInt(keys::DIAMOND, 345);
    Play();
    EXPECT_EQ(ui().txtLevel->text, "Level: 12");
    EXPECT_EQ(ui().gemText->text, std::to_string(GameDataController::dataController->GetDiamond()));
    EXPECT_EQ(ui().sceneTransitionNewAnimator->currentState(), "Open");
    EXPECT_FALSE(Shown("Canvas/SceneTransition")) << "the cover has faded away";
    SettingsStore::SetInt(keys::DIAMOND, 346);
    // The stored count changed while the screen was up; this call has to bring the text into line
    // with it.
    ui().ShowGems();
    EXPECT_EQ(ui().gemText->text, std::to_string(GameDataController::dataController->GetDiamond()));
}

TEST_F(LevelScreenTest, TheAngleTextFollowsTheSwingingArrow) {
    Play();
    StepSeconds(0.3);
    EXPECT_EQ(ui().txtAngle->text, std::to_string(player().forceAngle));
    // The arrow must be at another angle 0.3 s later, which shows that the text is refreshed
    // during play and not just written once.
    const std::string before = ui().txtAngle->text;
    StepSeconds(0.3);
    EXPECT_NE(ui().txtAngle->text, before);
    ui().ShowScore(4);
    EXPECT_EQ(ui().scoreText->text, "4");
}

// One caption described by pointers to members, so a single test body can run on both. `typed` is
// the text that grows, and `full` holds the whole caption it is measured against.
struct Tutorial {
    const char* name;
    void (UIGameController::*show)();
    void (UIGameController::*close)();
    engine::Ref<engine::GameObject> UIGameController::*panel;
    engine::Ref<engine::Text> UIGameController::*typed;
    engine::Ref<engine::Text> UIGameController::*full;
};

// Without this, gtest would print the struct as raw bytes in its messages.
void PrintTo(const Tutorial& t, std::ostream* out) {
    *out << t.name;
}

class TutorialCaption : public LevelScreenTest, public ::testing::WithParamInterface<Tutorial> {};

TEST_P(TutorialCaption, TypesItselfOutInOneAndAHalfSecondsAndStopsWhenClosed) {
    Play();
    const Tutorial& t = GetParam();
    UIGameController& screen = ui();
    const std::string full = (screen.*t.full)->text;
    // A caption of some length is needed for the halfway check to find a part that is neither
    // empty nor complete.
    ASSERT_GT(full.size(), 10u);
    EXPECT_FALSE((screen.*t.panel)->activeSelf());
    (screen.*t.show)();
    EXPECT_TRUE((screen.*t.panel)->activeInHierarchy());
    // This is half of the 1.5 s typing; the 0.8 s further down brings the total to 1.55 s, just
    // past its end.
    StepSeconds(0.75);
    const std::string half = (screen.*t.typed)->text;
    EXPECT_GT(half.size(), 0u);
    EXPECT_LT(half.size(), full.size());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(full.rfind(half, 0), 0u) << "typed from the start";
    StepSeconds(0.8);
    EXPECT_EQ((screen.*t.typed)->text, full);

    // Closed halfway through a second typing: the tween stops and the panel goes.
    (screen.*t.typed)->text = "";
    (screen.*t.show)();
    // Half a second lies well inside the 1.5 s typing, so the close interrupts it.
    StepSeconds(0.5);
    (screen.*t.close)();
    const std::string cut = (screen.*t.typed)->text;
    EXPECT_FALSE((screen.*t.panel)->activeSelf());
    // A tween left running would have finished within this time, so an unchanged text shows that
    // the close stopped it.
    StepSeconds(1.5);
    EXPECT_EQ((screen.*t.typed)->text, cut);
    // Guards the check above: had the typing already been complete, the text would have stood
    // still anyway.
    EXPECT_NE(cut, full);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, TutorialCaption,
    ::testing::Values(Tutorial{"Angle", &UIGameController::ShowTutorialAngle,
                               &UIGameController::CloseTutorialAngle,
                               &UIGameController::panelTutorialAngle, &UIGameController::txtTuto1,
                               &UIGameController::hideTxtTuto1},
                      Tutorial{"Mass", &UIGameController::ShowTutorialMass,
                               &UIGameController::CloseTutorialMass,
                               &UIGameController::panelTutorialMass, &UIGameController::txtTuto2,
                               &UIGameController::hideTxtTuto2}),
    [](const auto& param) { return std::string(param.param.name); });

// Play is not used here because it goes past the tutorial, and the arrow stop belongs to the
// tutorial. `ads` therefore stays null in this test.
TEST_F(LevelScreenTest, TheFirstLevelsArrowStopOpensTheAngleCaption) {
    // A new player: the tutorial stops the rising arrow at 50 degrees.
    auto owned = std::make_unique<engine::SimulatedAdNetwork>();
    engine::Services::SetAds(std::move(owned));
    LoadLevel();
    StepSeconds(2);
    EXPECT_TRUE(player().stopArrow);
    EXPECT_TRUE(ui().panelTutorialAngle->activeInHierarchy());
    EXPECT_FALSE(ui().panelTutorialMass->activeInHierarchy());
}

TEST_F(LevelScreenTest, TheNoVideoCaptionFliesInAndGoes) {
    Play();
    EXPECT_FALSE(Shown("Canvas/videoNotAvailableText"));
    ui().ShowVideoNotAvailable();
    // One frame lets the animator enter its state and place the caption at the start of its
    // flight.
    Step();
    EXPECT_TRUE(Shown("Canvas/videoNotAvailableText"));
    EXPECT_EQ(ui().notLoadVideoTextAnimator->currentState(), "Fly");
    auto* rect = Object("Canvas/videoNotAvailableText").GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The resting height of the caption, as an anchored y; its resting x is 0.
    const float home = -235;
    EXPECT_GT(rect->anchoredPosition().x, 100) << "it comes from the right";
    StepSeconds(0.5);
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1);
    EXPECT_NEAR(rect->anchoredPosition().y, home, 1);
    // With the half second above, 2.5 s have passed since the request, by which time the caption
    // must have hidden itself.
    StepSeconds(2);
    EXPECT_FALSE(Shown("Canvas/videoNotAvailableText"));
    // Asked again, it flies in again.
    ui().ShowVideoNotAvailable();
    Step(2);
    EXPECT_TRUE(Shown("Canvas/videoNotAvailableText"));
    // The caption had come to rest near x = 0, so a value above 100 shows the flight starting over
    // from the right. `rect` is still usable because the caption was hidden, not destroyed.
    EXPECT_GT(rect->anchoredPosition().x, 100);
}

}  // namespace
}  // namespace leverleap::testing
