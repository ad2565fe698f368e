// The level session: the charge, the release, the death handling, the click sound.

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Tags.h"
#include "game/level/LevelLayout.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Drives a level frame by frame with pointer presses and posted events, then reads the outcome
// from the live Game and Player, the settings store and the canvas. Each test puts the tutorial
// behind it before the scene loads, and only then presses or posts. A hold raises the bar's mass,
// a release hands that mass to the weight and fixes the launch angle, and the weight's strike
// launches the hero. The later tests cover what a death and a scene reload leave behind.
TEST_F(GamePlayTest, HoldingTurnsTheBarAtThe84thStepAndAgain85StepsLater) {
    PastTheTutorial();
    LoadLevel();
    ASSERT_TRUE(game().isAllowInitWeight);
    // Each step needs more than 0.04 s since the last: at 0.01 s a frame, one every 5.
    std::vector<int> turns;
    int steps = 0;
    float last = game().mass;
    int direction = game().massDir;
    PointerDown(*engine::EventSystem::ScreenPointOf(Object("Canvas/TapButton")));
    // The pointer stays down throughout. 1000 frames allow about 200 charge steps, enough for the
    // 84 + 85 = 169 that two turns take.
    for (int frame = 0; frame < 200 * 5 && turns.size() < 2; ++frame) {
        Step();
        // Steps are counted by the mass changing, before the direction is compared, so the step
        // that causes a turn is included in its count.
        if (game().mass != last) {
            ++steps;
            last = game().mass;
        }
        if (game().massDir != direction) {
            turns.push_back(steps);
            direction = game().massDir;
            if (turns.size() == 1) {
                // The bar turns only after overshooting: from 5.0 in steps of 0.06 the 83rd gives
                // 9.98 and the 84th 5.0 + 84 * 0.06 = 10.04.
                EXPECT_NEAR(game().mass, 10.04f, 1e-4f);
            }
            if (turns.size() == 2) {
                // The way down overshoots too: 10.04 - 85 * 0.06 = 4.94, one step under the start,
                // which is why this leg is one step longer than the first.
                EXPECT_NEAR(game().mass, 5.0f - 0.06f, 1e-4f);
            }
        }
    }
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0], 84);
    EXPECT_EQ(turns[1] - turns[0], 85);
}

TEST_F(GamePlayTest, AReleaseBeforeAnyChargeStepDoesNothing) {
    PastTheTutorial();
    LoadLevel();
    // The single frame between press and release adds only 0.01 s, so no charge step can fall
    // inside this hold.
    game().timeDropWeight = -1;  // the next step is still far off
    game().InitWeightPointerDown();
    Step();
    game().InitWeightPointerUp();
    Step(5);
    EXPECT_FALSE(game().isMouseDown);
    // An uncharged release does not use up the turn: charging is still allowed and the weight
    // still hangs without gravity.
    EXPECT_TRUE(game().isAllowInitWeight);
    EXPECT_EQ(game().mass, game().minMass);
    EXPECT_EQ(game().weightBody->gravityScale(), 0);
}

TEST_F(GamePlayTest, AReleaseAfterChargingDropsTheWeightWithTheChargedMass) {
    PastTheTutorial();
    LoadLevel();
    Hold();
    StepSeconds(0.5);
    // Read before the release, because the release puts the bar back to minMass and the charged
    // value then lives only in the weight's body.
    const float charged = game().mass;
    Release();
    EXPECT_FALSE(game().isAllowInitWeight);
    EXPECT_EQ(game().mass, game().minMass);
    EXPECT_FLOAT_EQ(game().weightBody->mass(), charged);
    EXPECT_EQ(game().weightBody->gravityScale(), 2);
    EXPECT_EQ(game().forceAngleOnDropWeight, player().forceAngle);
}

TEST_F(GamePlayTest, TheAngleReadoutShowsTheLaunchAngleFromTheRelease) {
    PastTheTutorial();
    LoadLevel();
    Hold();
    StepSeconds(0.3);
    Release();
    // A copy, not a reference, so the later frames are compared with the text as it stood at the
    // release.
    const std::string shown = UIGameController::instance->txtAngle->text;
    EXPECT_EQ(shown, std::to_string(game().forceAngleOnDropWeight));
    // The weight falls, strikes, and the hero flies: the reading stays.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(UIGameController::instance->txtAngle->text, shown) << "frame " << frame;
    }
}

// From the release the arrow holds the launch angle: the angle the launch uses and the
// arrow's turn stay still while the weight falls. Its swing runs on unseen, so that the next
// aim's arrow stands where it always did and recorded press timings keep their meaning.
TEST_F(GamePlayTest, TheArrowHoldsTheLaunchAngleWhileItsSwingRunsOnUnseen) {
    // Level 3 is used because the second half of the test needs a second lever to land on.
    PastTheTutorial(3);
    LoadLevel();
    Hold();
    StepSeconds(0.3);
    Release();
    const int launch = game().forceAngleOnDropWeight;
    const float turn = player().arrow->transform().localEulerAngles().z;
    // The swing's whole angle, stepped as the arrow steps it.
    int swing = launch;
    float phase = player().forceAngleFake;
    int steps = 0;
    for (int frame = 0; frame < 300 && !player().stopArrow; ++frame) {
        Step();
        ASSERT_EQ(player().forceAngle, launch) << "frame " << frame;
        ASSERT_FLOAT_EQ(player().arrow->transform().localEulerAngles().z, turn)
            << "frame " << frame;
        // forceAngleFake is the swing's running phase. It changes only on frames where the swing
        // steps, so a change marks one step.
        if (player().forceAngleFake != phase) {
            phase = player().forceAngleFake;
            // The cast drops the fraction of the difference, not of the phase, so the result
            // depends on the direction. From 30 a phase of 31.6 gives 31, but a phase of 29.4
            // leaves 30, where truncating the phase itself would give 29.
            swing += static_cast<int>(phase - static_cast<float>(swing));
            ++steps;
        }
    }
    ASSERT_TRUE(player().stopArrow) << "the weight struck and the hero was launched";
    EXPECT_GT(steps, 5) << "the swing ran on while the weight fell";

    // Put down on the second lever, he aims again from where the swing has got to.
    auto level = LoadLevelDef(3);
    ASSERT_TRUE(level);
    const LeverDef& second = level->levers[1];
    // He is set just above the lever with no velocity left from the flight, so he drops onto it
    // instead of sailing past.
    player().rb->SetPosition({second.x - second.landWidth / 2, second.y + 0.5f});
    player().rb->SetVelocity({0, 0});
    for (int frame = 0; frame < 300 && player().stopArrow; ++frame) Step();
    ASSERT_FALSE(player().stopArrow) << "he landed and the arrow swings again";
    int expected = swing;  // and one more step when the arrow swung in the landing's frame
    if (player().forceAngleFake != phase)
        expected += static_cast<int>(player().forceAngleFake - static_cast<float>(swing));
    EXPECT_EQ(player().forceAngle, expected)
        << "the arrow's angle is its swing's, as if it had never held";
    // The held turn must be gone as well. Without this check an arrow still frozen on screen could
    // go unnoticed.
    EXPECT_NE(player().arrow->transform().localEulerAngles().z, turn);
}

TEST_F(GamePlayTest, APressMadeBeforeChargingIsAllowedChargesTheMomentItIs) {
    PastTheTutorial();
    // The scene is loaded directly because LoadLevel returns with charging already allowed, and
    // this press has to come earlier than that.
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepSeconds(0.3);
    auto* hold = Object("Canvas/TapButton/Face").GetComponent<engine::Image>();
    ASSERT_NE(hold, nullptr);
    const float dimmed = hold->color.a;
    EXPECT_LT(dimmed, 0.5f) << "the hold button shows it is not ready yet";
    Hold();
    while (!game().isAllowInitWeight) {
        EXPECT_EQ(game().mass, game().minMass) << "no charge before it is allowed";
        Step();
    }
    // Charging is allowed at the end of a frame; the next frame takes the first step.
    Step();
    EXPECT_TRUE(game().isMouseDown);
    EXPECT_GT(game().mass, game().minMass);
    EXPECT_EQ(hold->color.a, 1.0f) << "ready, lit";
}

TEST_F(GamePlayTest, TwoDeathPostsForOneDeathAreHandledOnce) {
    PastTheTutorial();
    LoadLevel();
    ASSERT_TRUE(player().isFirstJumpDone);
    ASSERT_TRUE(game().reviveLever);
    // Taken as a baseline, since the quest count is checked for a rise of one and not for a fixed
    // value.
    const int questDeaths = GameDataController::dataController->GetDailyQuestDieValue();
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    Step();
    EXPECT_TRUE(player().isDie);
    EXPECT_FALSE(game().isAllowInitWeight);
    EXPECT_EQ(SettingsStore::GetInt(keys::COUNT_DIELEVER), 1);
    EXPECT_EQ(SettingsStore::GetInt(keys::DIE_COUNT_USER), 1);
    EXPECT_EQ(GameDataController::dataController->GetDailyQuestDieValue(), questDeaths + 1);
    // One handled death is logged once to each of the two receivers. Handling both posts would
    // give 4.
    EXPECT_EQ(EventCount("player_death"), 2);  // analytics and the social network's log
}

TEST_F(GamePlayTest, AButtonGetsTheClickSoundOnceHoweverOftenItIsPressed) {
    PastTheTutorial();
    LoadLevel();
    auto& other = Make("OnResetClick", &Object("Canvas").transform());
    auto& rect = other.AddComponent<engine::RectTransform>();
    rect.Place({0, 1}, {60, -60}, {80, 80});
    other.AddComponent<engine::Image>();
    auto& button = other.AddComponent<engine::Button>();
    Step();
    for (int i = 0; i < 3; ++i) {
        PointerDown(rect.screenCenter());
        Step();
        PointerUp();
        Step();
    }
    // If each press added its own listener, the count would be 3 here and the click would sound
    // several times for one press.
    EXPECT_EQ(button.onClick.listenerCount(), 1);
}

TEST_F(GamePlayTest, ASecondLoadLeavesNoDeadInstanceBehind) {
    PastTheTutorial();
    LoadLevel();
    // A Ref turns false once its object is destroyed, so these two show whether the old scene's
    // instances are really gone.
    engine::Ref<Game> first = Game::instance;
    engine::Ref<Player> firstPlayer = Player::instance;
    engine::SceneManager::LoadScene(kGamePlayScreen);
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstPlayer);
    ASSERT_TRUE(Game::instance);
    ASSERT_TRUE(Player::instance);
    // The tag lookup must find the new hero. An old one left in the scene could be returned in its
    // place.
    EXPECT_EQ(&Player::instance->gameObject(), engine::GameObject::FindWithTag(tags::Player));
    EXPECT_EQ(Game::instance->player.get(), Player::instance.get());
}

TEST_F(GamePlayTest, ADeathBeforeAnyLandingOffersTheRetryWhichPlaysTheLevelAgain) {
    PastTheTutorial();
    LoadLevel();
    engine::Ref<Game> first = Game::instance;
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    StepSeconds(1.3);
    EXPECT_TRUE(Object("Canvas/GameOverPanel/retryButtonPanel").activeInHierarchy());
    auto& reset = Object("Canvas/GameOverPanel/retryButtonPanel/OnResetClick");
    PointerDown(*engine::EventSystem::ScreenPointOf(reset));
    Step();
    PointerUp();
    Step(3);
    // The old Game being destroyed proves that the button reloaded the level rather than just
    // hiding the panel.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Game::instance);
    EXPECT_FALSE(Player::instance->isDie);
}

// A panel of the game-over screen, shown or not.
bool Shown(const char* panel) {
    engine::GameObject* over = engine::GameObject::Find("Canvas/GameOverPanel");
    engine::Transform* found = over ? over->transform().Find(panel) : nullptr;
    // A panel that cannot be found counts as not shown, and so does one whose parent is inactive.
    return found && found->gameObject().activeInHierarchy();
}

TEST_F(GamePlayTest, ADeathAfterALandingOffersTheReviveForThreeSecondsThenTheRetry) {
    PastTheTutorial();
    LoadLevel();
    // A score above zero stands in for a landing. The test before this one leaves the score alone
    // and gets the retry straight away.
    game().score = 1;
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    StepSeconds(1.6);
    EXPECT_TRUE(Shown("reviveButtonPanel"));
    EXPECT_FALSE(Shown("retryButtonPanel"));
    // A revive offer already up at 1.6 s has run its three seconds by 4.6 s at the latest, and
    // this check comes at 4.7 s.
    StepSeconds(3.1);
    EXPECT_FALSE(Shown("reviveButtonPanel"));
    EXPECT_TRUE(Shown("retryButtonPanel"));
}

}  // namespace
}  // namespace leverleap::testing
