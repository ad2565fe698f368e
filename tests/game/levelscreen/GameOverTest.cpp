// The level screen after a death: which way the game-over flow goes, the revive offer's
// countdown, the retry sequence (once, whatever leads to it), and the retry and home
// buttons.

#include <functional>
#include <string>

#include "LevelScreenFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsArray.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

struct StraightToRetry {
    const char* name;
    int score;
    bool revivedRun;
};

void PrintTo(const StraightToRetry& c, std::ostream* out) {
    *out << c.name;
}

class GameOverEntry : public LevelScreenTest,
                      public ::testing::WithParamInterface<StraightToRetry> {};

TEST_P(GameOverEntry, GoesStraightToTheRetryWithNoReviveOffer) {
    Play();
    game().isRevived = GetParam().revivedRun;
    Die(GetParam().score);
    StepSeconds(1.25);
    EXPECT_TRUE(Shown("Canvas/GameOverPanel"));
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_EQ(Retries(), 1);
    StepSeconds(4);
    EXPECT_FALSE(Shown(kRevive)) << "no offer, not even late";
    EXPECT_EQ(Retries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Deaths, GameOverEntry,
                         ::testing::Values(StraightToRetry{"BeforeAnyLanding", 0, false},
                                           StraightToRetry{"InARevivedRun", 3, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelScreenTest, TheOfferComesAfterTheGameOverPanelAndHidesThePlayButtons) {
    SettingsStore::SetInt(keys::Level, 7);
    Play();
    Die(2);
    StepSeconds(1.25);
    EXPECT_TRUE(Shown("Canvas/GameOverPanel"));
    EXPECT_FALSE(Shown(kRevive)) << "0.3 s after the panel";
    EXPECT_FALSE(Shown(kRetry));
    for (const char* hidden :
         {"Canvas/pauseButton", "Canvas/btnHint", "Canvas/imgCoin", "Canvas/txtLevel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(ui().endScore->text, "7") << "the level number, not the landing count";
    StepSeconds(0.3);
    EXPECT_TRUE(Shown(kRevive));
    EXPECT_EQ(Retries(), 0);
}

TEST_F(LevelScreenTest, TheCountdownRunsOutIntoOneRetry) {
    Play();
    DieWithTheReviveOffer();
    const float start = Ring();
    StepSeconds(1.5);
    EXPECT_NEAR(Ring(), start - 0.5f, 0.02f) << "the ring empties over 3 s";
    StepSeconds(1.7);
    EXPECT_FALSE(Shown(kRevive));
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_TRUE(ui().check);
    EXPECT_EQ(Retries(), 1);
    ui().NoThanksButtonClick();  // the revive video's decline arriving late
    StepSeconds(2);
    EXPECT_EQ(Retries(), 1);
    EXPECT_EQ(Analytics("button_click"), 0) << "no phantom refusal is reported";
}

class ReviveOfferLength : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReviveOfferLength, LastsThreeSecondsOfGameTimeAtAnyFrameRate) {
    Play();
    Die(2);
    StepSeconds(1.2);
    ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
    const double frame = 1.0 / GetParam();
    double seconds = 0;
    while (!ui().check && seconds < 10) {
        runner.loop().RunFrame(frame);
        seconds += frame;
    }
    EXPECT_NEAR(seconds, 3.0, 1.5 * frame) << GetParam() << " frames a second";
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_EQ(Retries(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, ReviveOfferLength, ::testing::Values(30, 60, 100));

TEST_F(LevelScreenTest, DecliningStartsOneRetryAndTheCountdownEndsSilently) {
    Play();
    DieWithTheReviveOffer();
    Click(std::string(kRevive) + "/NoThanksButtonClick");
    EXPECT_FALSE(Shown(kRevive));
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_EQ(Retries(), 1);
    const float ring = Ring();
    StepSeconds(3.5);
    EXPECT_EQ(Retries(), 1);
    EXPECT_EQ(Ring(), ring) << "the countdown stopped";
}

TEST_F(LevelScreenTest, AVideoClosedEarlyAtTheCountdownsEndStillGivesOneRetry) {
    Play();
    DieWithTheReviveOffer();
    StepSeconds(2.55);  // the ring is all but empty: 0.1 s left
    ASSERT_TRUE(Shown(kRevive));
    Click(std::string(kRevive) + "/revButt");
    ASSERT_TRUE(ads->isShowing());
    ads->Close();  // the decline comes 0.1 s later, after the countdown's end
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_EQ(Retries(), 1);
}

TEST_F(LevelScreenTest, ClosingTheOfferStraightToTheRetryAlsoEndsTheCountdown) {
    Play();
    DieWithTheReviveOffer();
    ui().CloseRevivePanelAndShowRetry();
    EXPECT_TRUE(Shown(kRetry));
    StepSeconds(3.5);
    EXPECT_EQ(Retries(), 1);
    ui().ClosePanelGameOver();
    EXPECT_FALSE(Shown("Canvas/GameOverPanel"));
    EXPECT_FALSE(Shown(kRetry));
}

// The retry sequence runs once, and nothing of the offer goes on behind it, whatever comes
// after it: each case is one that only one of its guards stops.
struct AfterTheRetry {
    const char* name;
    bool countdownRanOut;  // else the offer is closed straight to the retry
    std::function<void(UIGameController&)> then;
};

void PrintTo(const AfterTheRetry& c, std::ostream* out) {
    *out << c.name;
}

class RetryOnce : public LevelScreenTest, public ::testing::WithParamInterface<AfterTheRetry> {};

TEST_P(RetryOnce, NothingRunsItAgainOrGoesOnBehindIt) {
    Play();
    DieWithTheReviveOffer();
    if (GetParam().countdownRanOut)
        StepSeconds(3.2);
    else
        ui().CloseRevivePanelAndShowRetry();
    ASSERT_EQ(Retries(), 1);
    Step(2);  // a tick of the ring under way when the offer went ends
    const float ring = Ring();
    GetParam().then(ui());
    StepSeconds(3.5);
    EXPECT_EQ(Retries(), 1) << "one retry sequence";
    EXPECT_EQ(Ring(), ring) << "the countdown ended with the retry";
    EXPECT_EQ(Analytics("button_click"), 0) << "no refusal reported after the retry";
}

INSTANTIATE_TEST_SUITE_P(
    Guards, RetryOnce,
    ::testing::Values(
        // The close gives the offer up: the countdown must not run on to its end.
        AfterTheRetry{"ClosedWhileCountingDown", false, [](UIGameController&) {}},
        // The revive video's decline, 0.1 s after its close, arriving after the end.
        AfterTheRetry{"DeclinedLate", true, [](UIGameController& ui) { ui.NoThanksButtonClick(); }},
        // A close of the offer once the countdown has run out into the retry.
        AfterTheRetry{"ClosedAfterTheEnd", true,
                      [](UIGameController& ui) { ui.CloseRevivePanelAndShowRetry(); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelScreenTest, TheRetrySequenceShowsItsTitleThenSlidesTheLevelPlateUp) {
    Play();
    Die(0);
    StepSeconds(1.21);
    ASSERT_TRUE(Shown(kRetry));
    StepSeconds(0.35);
    EXPECT_FALSE(Shown("Canvas/GameOverPanel/animGameOver"));
    StepSeconds(0.1);
    EXPECT_TRUE(Shown("Canvas/GameOverPanel/animGameOver"));
    const float target = ui().posInfo->position().y;
    EXPECT_NE(ui().imgScore->position().y, target);
    // Its springy slide stops short of the title all the way.
    auto rectOf = [&](const char* path) {
        return Object(path).GetComponent<engine::RectTransform>()->screenRect();
    };
    for (int frame = 0; frame < 140; ++frame) {
        Step();
        const engine::Rect overlap = engine::Rect::Intersect(
            rectOf("Canvas/GameOverPanel/imgScore"), rectOf("Canvas/GameOverPanel/animGameOver"));
        ASSERT_EQ(overlap.width * overlap.height, 0)
            << "the plate ran into the title, frame " << frame;
    }
    EXPECT_NEAR(ui().imgScore->position().y, target, 1e-3f);
}

TEST_F(LevelScreenTest, RetryCancelsThePendingStepsAndReloadsTheLevel) {
    Play();
    Die(0);
    StepSeconds(1.25);
    engine::Ref<Game> first = Game::instance;
    ASSERT_GT(ui().runningRoutineCount(), 0) << "the title, the talk and the slide are pending";
    ui().OnResetClick();
    EXPECT_EQ(ui().runningRoutineCount(), 0);
    EXPECT_FALSE(Shown("Canvas/GameOverPanel/animGameOver"));
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(Game::instance);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kGamePlayScreen);
    EXPECT_EQ(Analytics("button_click"), 1);
}

// A revive run that dies before its first landing still holds "Is Revived"; every way out
// of the level ends it, so the next attempt starts ordinary, with its own revive offer.
enum class WayOut { Retry, GameOverHome, PausePanelHome };

class LeavingARevivedRun : public LevelScreenTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingARevivedRun, EndsTheReviveRun) {
    SettingsStore::SetInt(keys::rate, 0);
    engine::SettingsArray::SetBool(keys::IsRevived, true);
    Play();
    ASSERT_TRUE(game().isRevived);
    const std::string leftAt = engine::Clock::Now().ToIso();
    if (GetParam() == WayOut::PausePanelHome) {
        Click("Canvas/pauseButton");
        Click("Canvas/pausePanel/Box/QuitButtonClick");
    } else {
        Die(0);
        StepSeconds(1.25);
        Click(std::string(kRetry) +
              (GetParam() == WayOut::Retry ? "/OnResetClick" : "/OnMainMenuClick"));
    }
    Step();
    const bool home = GetParam() != WayOut::Retry;
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), home ? kMainScreen : kGamePlayScreen);
    EXPECT_FALSE(GameDataController::dataController->GetIsRevived());
    EXPECT_EQ(SettingsStore::GetInt(keys::rate), home ? 1 : 0);
    if (home) {
        // Stamped in whole seconds by the real clock, so it lies between the two readings.
        const std::string stamped =
            GameDataController::dataController->GetOfflineRewardOldDay().ToIso();
        EXPECT_LE(leftAt, stamped) << "the offline reward counts from the moment of leaving";
        EXPECT_LE(stamped, engine::Clock::Now().ToIso());
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    } else {
        EXPECT_FALSE(game().isRevived) << "the retry is an ordinary attempt";
    }
}

std::string WayOutName(const ::testing::TestParamInfo<WayOut>& info) {
    switch (info.param) {
        case WayOut::Retry:
            return "Retry";
        case WayOut::GameOverHome:
            return "GameOverHome";
        case WayOut::PausePanelHome:
            return "PausePanelHome";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingARevivedRun,
                         ::testing::Values(WayOut::Retry, WayOut::GameOverHome,
                                           WayOut::PausePanelHome),
                         WayOutName);

}  // namespace
}  // namespace leverleap::testing
