// The pause panel and the application's life cycle in the level: freezing and resuming, the
// way home, and what going to the background, losing focus and quitting store.

#include "LevelScreenFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsArray.h"
#include "game/home/MainController.h"
#include "game/levelscreen/PauseController.h"
#include "game/profile/StoredKeys.h"
#include "game/services/DataPrefebLogEnvent.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Drives the level scene through the pause controller by clicks, the back key, direct calls and
// queued application events, then reads the effects back from the time scale, the audio listener's
// pause flag, the panels, the log and the stored values. Those are static or reached through
// single instances, so a test sets them up just before the call under test. Queued focus and pause
// changes take effect on a later step, so a Step must come before the check. The helpers for
// dying, stepping and reading the revive ring come from the level fixture.
class PauseTest : public LevelScreenTest {
protected:
    static PauseController& pause() { return *PauseController::instance; }
    // Both changes get a step of their own, so going away and coming back are delivered on
    // separate frames. The application is in the foreground again on return.
    void Background() {
        engine::Application::QueuePause(true);
        Step();
        engine::Application::QueuePause(false);
        Step();
    }
};

TEST_F(PauseTest, ThePauseButtonFreezesPlayAndResumeLetsItGoOn) {
    Play();
    Click("Canvas/pauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_TRUE(Shown("Canvas/pausePanel"));
    EXPECT_FALSE(Shown("Canvas/pauseButton"));
    // Compared exactly after a second of steps: at time scale 0 the value must not drift at all.
    const float mass = game().mass;
    StepSeconds(1);
    EXPECT_EQ(game().mass, mass);

    Click("Canvas/pausePanel/Box/ResumeButtonClick");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Shown("Canvas/pausePanel"));
    EXPECT_TRUE(Shown("Canvas/pauseButton"));
    EXPECT_FALSE(engine::AudioListener::pause);
    // Resuming logs these five lines as it goes, which makes them markers of how far it got; the
    // failing resume below is located by them.
    for (const char* line : {"action1", "action2", "action3", "action4", "action5"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, line)) << line;
    EXPECT_EQ(Analytics("button_click"), 2) << "pause and resume";
}

TEST_F(PauseTest, TheBackKeyPausesALevelAndOnThePausePanelResumesIt) {
    Play();
    // Press and release are stepped apart, so that a second call is a new press and not the same
    // key still held.
    auto back = [this] {
        Key(engine::KeyCode::Escape, true);
        Step();
        Key(engine::KeyCode::Escape, false);
        Step();
    };
    back();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(Shown("Canvas/pausePanel"));
    back();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Shown("Canvas/pausePanel"));
    EXPECT_TRUE(Shown("Canvas/pauseButton"));
    EXPECT_EQ(Analytics("button_click"), 2) << "a pause and a resume, as by the buttons";

    // At game over the key leaves the panels as they are.
    DieWithTheReviveOffer();
    back();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Shown("Canvas/pausePanel"));
}

TEST_F(PauseTest, PausingFreezesTheReviveCountdownAndResumingContinuesIt) {
    Play();
    DieWithTheReviveOffer();
    StepSeconds(0.5);
    // The ring loses a third per second, about 3 s in all. The five paused seconds would have
    // ended the offer had they counted. Running time is 0.5 + 1 + 2 = 3.5 s, so the offer has
    // given way to retry by the last check.
    const float ring = Ring();
    pause().GamePause();
    StepSeconds(5);
    EXPECT_EQ(Ring(), ring);
    EXPECT_TRUE(Shown(kRevive));
    pause().GameResume();
    StepSeconds(1);
    EXPECT_NEAR(Ring(), ring - 1.0f / 3, 0.02f);
    StepSeconds(2);
    EXPECT_TRUE(Shown(kRetry));
    EXPECT_EQ(Retries(), 1);
}

TEST_F(PauseTest, AResumeThatFailsLogsTheErrorAndStopsWhereItWas) {
    ExpectErrors();
    Play();
    pause().GamePause();
    // With no panel the resume breaks off where it needs it: after the time scale, the pause
    // button and action3, but before action4.
    pause().pausePanel = nullptr;
    pause().GameResume();
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the steps before the failure happened";
    EXPECT_TRUE(Shown("Canvas/pauseButton"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "action3"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Debug, "action4"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error :"));
}

TEST_F(PauseTest, BackFromAVideoPlayRunsAgainAndThePanelIsLeftAlone) {
    Play();
    // The frozen state is set by hand instead of by GamePause, so the panel was not opened and
    // must not appear afterwards.
    engine::Time::timeScale = 0;
    engine::AudioListener::pause = true;
    pause().GameResumeCloseAd();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(engine::AudioListener::pause) << "the sound comes back a frame later";
    Step(2);
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_FALSE(Shown("Canvas/pausePanel"));
}

TEST_F(PauseTest, GoingToTheBackgroundClosesTheSessionAndEndsARevive) {
    Play();
    engine::SettingsArray::SetBool(keys::IsRevived, true);
    // Counts other than zero, so that the reset shows; the same 3 and 1 must turn up in the logged
    // line, which proves they were logged before being cleared.
    DataPrefebLogEnvent::instance->SetDieSession(3);
    DataPrefebLogEnvent::instance->SetReviveSession(1);
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T16:00:00"));
    Background();
    auto& store = *GameDataController::dataController;
    EXPECT_FALSE(store.GetIsRevived()) << "the next level scene starts an ordinary attempt";
    EXPECT_EQ(DataPrefebLogEnvent::instance->GetDieSession(), 0);
    EXPECT_EQ(DataPrefebLogEnvent::instance->GetReviveSession(), 0);
    EXPECT_EQ(store.GetOfflineRewardOldDay().ToIso(), "2026-12-23T16:00:00");
    EXPECT_EQ(Analytics("quit_game"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "die Sesion3 revive Sesion1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "OnApplicationPause"));
}

TEST_F(PauseTest, GoingToTheBackgroundWhileAVideoPlaysChangesNothingStored) {
    Play();
    DieWithTheReviveOffer();
    engine::SettingsArray::SetBool(keys::IsRevived, true);  // as a revive run's would be
    Click(std::string(kRevive) + "/revButt");
    ASSERT_TRUE(MainController::instance->checkAd);
    // A step before the snapshot lets whatever starting the video stores settle into it. The clock
    // then moves on, so a fresh offline stamp would show up as a difference.
    Step();
    const auto before = SettingsStore::ToJson();
    engine::Clock::SetNow(*engine::DateTime::Parse("2027-01-05T08:00:00"));
    Background();
    EXPECT_EQ(SettingsStore::ToJson(), before);
    EXPECT_EQ(Analytics("quit_game"), 0);
}

TEST_F(PauseTest, LosingFocusAndQuittingStampTheOfflineRewardTime) {
    Play();
    auto& store = *GameDataController::dataController;
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T17:00:00"));
    engine::Application::QueueFocus(false);
    Step();
    EXPECT_EQ(store.GetOfflineRewardOldDay().ToIso(), "2026-12-23T17:00:00");
    engine::Application::QueueFocus(true);
    // The clock moves before the step that delivers the focus gain, so a stamp taken there would
    // read 18:00 and not 17:00.
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T18:00:00"));
    Step();
    EXPECT_EQ(store.GetOfflineRewardOldDay().ToIso(), "2026-12-23T17:00:00")
        << "gaining focus stores nothing";
    pause().OnApplicationQuit();
    EXPECT_EQ(store.GetOfflineRewardOldDay().ToIso(), "2026-12-23T18:00:00");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Quit"));
}

}  // namespace
}  // namespace leverleap::testing
