// Leaving a level for a while and coming back: the pause panel and the phone's background
// hold the game still; the level's home buttons lead to the home screen and its start button
// back into the level.

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

using PauseHomeTest = PlayerTest;

// Each case queues its inputs and looks by moment, plays them all in Run, and only then reads the
// dumps. The proof is in the timing: the bot's presses for level 2 are shifted by the length of
// the pause, so the level is won only if play resumes where it stood.
TEST_F(PauseHomeTest, APauseHoldsTheLevelStillAndItPlaysOnAsIfNoTimeHadPassed) {
    // The steps are stored as plain function pointers, so their lambdas can capture nothing and
    // get the run and the moment as arguments.
    struct Case {
        const char* name;
        void (*pause)(PlayerRun&, double at);
        void (*resume)(PlayerRun&, double at);
        std::vector<Sent> sent;
        bool panel;  // the pause panel is what the player sees
    } cases[] = {
        {"the pause button",
         [](PlayerRun& run, double at) { run.Click(at, "Canvas/pauseButton"); },
         [](PlayerRun& run, double at) { run.Click(at, "ResumeButtonClick"); },
         {{"button_click", {{"button_name", "Pause"}, {"screen_name", "GamePlay"}}},
          {"button_click", {{"button_name", "Resume"}, {"screen_name", "GamePlay"}}}},
         true},
        {"the phone's background",
         [](PlayerRun& run, double at) { run.App(at, "pause"); },
         [](PlayerRun& run, double at) { run.App(at, "resume"); },
         {{"quit_game", {{"die_count", 0}, {"revive_count", 0}}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir own;  // each case with a player of its own
        const std::string clock = PastTheFirstLevel(own / "profile");
        PlayerRun run(own / "profile");
        const double level = run.StartFromHome();
        // Away while the arrow swings, before the first shot.
        const double away = level + 1.0, seconds = 5.0;
        c.pause(run, away);
        run.Look(away + 0.5, "paused");
        // The two looks lie half a second inside either end of the pause, 1.5 and 5.5 seconds
        // after the level's start, so four seconds pass between them in which the hero must not
        // change.
        run.Look(away + seconds - 0.5, "stillPaused");
        c.resume(run, away + seconds);
        run.Look(away + seconds + 0.5, "resumed");
        // Every shot comes exactly as late as the pause was long, and still lands.
        run.Bot("2", level + seconds);
        ASSERT_TRUE(run.Run(level + seconds + 20, clock));

        const json& paused = run.Seen("paused");
        const json& still = run.Seen("stillPaused");
        EXPECT_EQ(still["game"]["hero"], paused["game"]["hero"]);
        // Only the pause button brings up a panel and a time scale of 0 to check; going to the
        // background is recognised by the offline clock, already stamped with the moment of
        // leaving.
        if (c.panel) {
            EXPECT_EQ(still["timeScale"], 0.0);
            EXPECT_TRUE(Shown(still, "Canvas/pausePanel"));
            EXPECT_FALSE(Shown(still, "Canvas/pauseButton"));
        } else {
            ExpectOfflineClockAt(paused, clock, away);
        }
        const json& resumed = run.Seen("resumed");
        EXPECT_EQ(resumed["timeScale"], 1.0);
        EXPECT_FALSE(Shown(resumed, "Canvas/pausePanel"));
        EXPECT_TRUE(Shown(resumed, "Canvas/pauseButton"));
        // PastTheFirstLevel leaves Wave at 2, so 3 means that this run won level 2.
        EXPECT_EQ(StoreInt(run.Seen("end"), keys::Wave), 3) << "the level was won after the pause";

        // Copied because the case is const; the win, common to both cases, must follow the events
        // of the pause.
        std::vector<Sent> expected = c.sent;
        expected.push_back({"level_finished", {{"level", 2}, {"pass", "True"}}});
        EXPECT_TRUE(SentInOrder(run.Analytics(), expected));
    }
}

TEST_F(PauseHomeTest, TheLevelsHomeButtonsLeadHomeAndTheStartButtonBackIntoTheLevel) {
    struct Case {
        const char* name;
        double (*leave)(PlayerRun&, double level);  // returns when the home screen loads
        std::vector<Sent> sent;
    } cases[] = {
        {"the pause panel's home button",
         [](PlayerRun& run, double level) {
             run.Click(level + 2.0, "Canvas/pauseButton");
             // The button sits on the pause panel, so the pause click has to come first.
             run.Click(level + 3.0, "QuitButtonClick");
             return level + 3.0 + PlayerRun::kClickRelease;
         },
         {{"button_click", {{"button_name", "Pause"}, {"screen_name", "GamePlay"}}},
          {"button_click", {{"button_name", "Home"}, {"screen_name", "GamePlay"}}}}},
        {"the game-over home button",
         [](PlayerRun& run, double level) {
             run.Hold(level + 3.0, level + 3.3);  // short: into the first gap
             // Leaves 6.2 seconds after the hold ends (9.5 - 3.3) for the fall and the game-over
             // screen that carries this button.
             run.Click(level + 9.5, "OnMainMenuClick");
             return level + 9.5 + PlayerRun::kClickRelease;
         },
         {{"player_death", {{"level", 2}}},
          {"level_finished", {{"level", 2}, {"pass", "False"}}},
          {"button_click", {{"button_name", "Home"}, {"screen_name", "GameOver"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case ends with Wave at 3, so the next one needs a fresh profile to begin at level 2
        // again.
        TempDir own;
        const std::string clock = PastTheFirstLevel(own / "profile");
        PlayerRun run(own / "profile");
        // StartFromHome is evaluated as an argument, so its steps are queued before those that
        // leave the level.
        const double home = c.leave(run, run.StartFromHome());
        run.Look(home + 1.0, "home");
        // Shares its moment with the look above, which must still see the home screen.
        const double level = run.TapStart(home + 1.0);
        run.Look(level + 0.1, "back");
        run.Bot("2", level);
        ASSERT_TRUE(run.Run(level + 20, clock));

        const json& atHome = run.Seen("home");
        EXPECT_EQ(atHome["scene"], "MainScreen");
        // Leaving through the pause panel must not carry its time scale of 0 to the home screen.
        EXPECT_EQ(atHome["timeScale"], 1.0);
        EXPECT_FALSE(Shown(atHome, "Canvas/DailyRewardController/dailyRewardPanel"))
            << "the day's calendar comes once a start";
        EXPECT_FALSE(Shown(atHome, "Canvas/offlineRewardPanel"));
        EXPECT_EQ(StoreInt(atHome, keys::rate), 1) << "the home screen knows the player came back";
        // Coming home stamps the offline clock too, although the app never went to the background.
        ExpectOfflineClockAt(atHome, clock, home);
        // Leaving, or losing, does not count as passing the level.
        EXPECT_EQ(StoreInt(atHome, keys::Wave), 2);

        const json& back = run.Seen("back");
        EXPECT_EQ(back["scene"], "GamePlayScreen");
        EXPECT_TRUE(Shown(back, "Map/Level2"));
        // The level starts afresh; nothing of the abandoned attempt is kept.
        EXPECT_EQ(back["game"]["score"], 0);
        EXPECT_EQ(StoreInt(run.Seen("end"), keys::Wave), 3) << "and the level is played to its end";

        std::vector<Sent> expected = c.sent;
        // The start button's own click is expected after the start_playing and start_level events.
        // In the game-over case level 2 finishes twice, first with pass False and then True, so
        // the order tells the attempts apart.
        for (Sent sent : std::vector<Sent>{
                 {"start_playing", {{"selected_character_id", kDefaultHero}}},
                 {"start_level", {{"level", 2}, {kHero, kDefaultHero}}},
                 {"button_click", {{"button_name", "Tab To Play"}, {"screen_name", "MainHome"}}},
                 {"level_finished", {{"level", 2}, {"pass", "True"}}},
             })
            expected.push_back(sent);
        EXPECT_TRUE(SentInOrder(run.Analytics(), expected));
        // One from StartFromHome and one from TapStart; the count also catches a surplus event,
        // which the order alone need not reveal.
        EXPECT_EQ(CountSent(run.Analytics(), {"start_playing"}), 2) << "two starts from home";
    }
}

// The rate box asks once a level finished, when the player comes home at every third level.
TEST_F(PauseHomeTest, ComingHomeAtTheThirdLevelAsksForARatingOnce) {
    const std::string clock = PastTheFirstLevel();
    PlayerRun run(profile());
    const double second = run.StartFromHome();
    const std::vector<double> presses = run.Bot("2", second);
    // The third level loads a few seconds after the last shot; home from its pause panel.
    const auto home = [&run](double at) {
        run.Click(at, "Canvas/pauseButton");
        run.Click(at + 1.0, "QuitButtonClick");
        return at + 1.0 + PlayerRun::kClickRelease;
    };
    // With the last press at p, the pause click falls at p + 8 and the home click at p + 9; the
    // release delay on top gives the moment of being home.
    const double first = home(presses.back() + 8.0);
    run.Look(first + 1.0, "asked");
    // Puts the box away a second before the start button is tapped.
    run.Click(first + 1.0, "LaterClick");
    const double third = run.TapStart(first + 2.0);
    // The third level is left unfinished this time, so no further level has been won when the
    // player comes home again.
    const double again = home(third + 2.0);
    run.Look(again + 1.0, "again");
    ASSERT_TRUE(run.Run(again + 2.0, clock));

    const json& asked = run.Seen("asked");
    EXPECT_EQ(asked["scene"], "MainScreen");
    EXPECT_EQ(StoreInt(asked, keys::Level), 3);
    EXPECT_TRUE(Shown(asked, "Canvas/panelRatebox"));
    const json& later = run.Seen("again");
    EXPECT_EQ(later["scene"], "MainScreen");
    EXPECT_FALSE(Shown(later, "Canvas/panelRatebox")) << "not twice for one level finished";
    // Level is still 3, the same number that brought up the box before, so its absence comes from
    // having asked already and not from a changed level.
    EXPECT_EQ(StoreInt(later, keys::Level), 3);
}

}  // namespace
}  // namespace leverleap::testing
