// Levels played from the home screen by the program itself, judged as the player sees them
// (the scene, the panels, the stored progress) and as the analyst does (the event log).

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// The daily quest whose title starts so: its value in a dump.
int QuestValue(const json& dump, const std::string& title) {
    const auto& titles = dump["store"][keys::DailyQuestTitle];
    // Titles and values are parallel arrays, so the index of the first title that starts with the
    // given text picks the value. "Pass" is enough to find a quest whatever follows that word in
    // its title.
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i].get<std::string>().rfind(title, 0) == 0)
            return dump["store"][keys::DailyQuestValue][i];
    // Marks the test as failed without leaving it. The -1 then goes to the caller's comparison.
    ADD_FAILURE() << "no daily quest " << title;
    return -1;
}

// Drops the parameters and keeps the order, so that two logs which write their parameters
// differently can still be compared.
std::vector<std::string> Names(const std::vector<json>& events) {
    std::vector<std::string> names;
    for (const json& event : events) names.push_back(event["event"]);
    return names;
}

using LevelRunTest = PlayerTest;

// The profile has the first level behind it, so play starts at level 2. StartFromHome returns the
// script time at which the level is on, and later times are counted from it. Actions are only
// queued until Run plays them, and Seen reads the dumps afterwards. The "end" dump needs no Look
// of its own.
TEST_F(LevelRunTest, ALevelWonLoadsTheNextOneAndIsReportedOnce) {
    const std::string clock = PastTheFirstLevel();
    PlayerRun run(profile());
    const double level = run.StartFromHome();
    run.Look(level + 0.1, "arrived");
    run.Bot("2", level);
    ASSERT_TRUE(run.Run(level + 20, clock));

    const json& arrived = run.Seen("arrived");
    EXPECT_EQ(arrived["scene"], "GamePlayScreen");
    EXPECT_TRUE(Shown(arrived, "Map/Level2"));
    const json& end = run.Seen("end");
    EXPECT_EQ(end["scene"], "GamePlayScreen");
    EXPECT_TRUE(Shown(end, "Map/Level3")) << "the next level is on";
    EXPECT_EQ(end["game"]["score"], 0) << "and not yet played";
    EXPECT_EQ(StoreInt(end, keys::Wave), 3);
    EXPECT_EQ(StoreInt(end, keys::Level), 3);
    // The third argument stands in when the key is not stored, so a profile that has never saved a
    // background counts as background 1.
    EXPECT_EQ(StoreInt(end, keys::bgId, 1), StoreInt(arrived, keys::bgId, 1) + 1);
    EXPECT_EQ(QuestValue(end, "Pass"), 2) << "both levels of the day count";
    // Gems picked up on the way are the player's, and the analyst hears of each.
    const int picked = StoreInt(end, keys::IN_GAME_GEM) - StoreInt(arrived, keys::IN_GAME_GEM);
    EXPECT_EQ(StoreInt(end, keys::DIAMOND) - StoreInt(arrived, keys::DIAMOND), picked);
    // A run may pick up no gem at all. In that case the property is expected to be empty, not "0".
    EXPECT_EQ(run.UserProperty("ingame_gems"),
              picked ? std::to_string(StoreInt(end, keys::IN_GAME_GEM)) : "");

    const auto analytics = run.Analytics();
    // start_level comes before the tap that begins play: the level is reported when it loads, not
    // when the player first touches it.
    EXPECT_TRUE(SentInOrder(
        analytics,
        {
            {"start_playing", {{"selected_character_id", kDefaultHero}}},
            {"start_level", {{"level", 2}, {kHero, kDefaultHero}}},
            {"button_click", {{"button_name", "Tab To Play"}, {"screen_name", "MainHome"}}},
            {"level_up", {{"level", 3}, {"die_count", 0}, {"revive_count", 0}}},
            {"level_finished", {{"level", 2}, {kHero, kDefaultHero}, {"pass", "True"}}},
            {"start_level", {{"level", 3}, {kHero, kDefaultHero}}},
        }));
    // The order check alone would not show a duplicate report, so the counts pin that down.
    EXPECT_EQ(CountSent(analytics, {"level_finished"}), 1);
    EXPECT_EQ(CountSent(analytics, {"player_death"}), 0);
    EXPECT_EQ(run.UserProperty("level"), "3");

    // The social network's log hears the same events in the same order.
    EXPECT_EQ(Names(run.Social()), Names(analytics));
    // The same result is the text "True" in the analytics log but a boolean here, which is why
    // only the names of the two logs are compared as a whole.
    EXPECT_TRUE(SentInOrder(run.Social(), {{"level_finished", {{"pass", true}}}}));
}

TEST_F(LevelRunTest, ADeathOnTheFirstLeverOffersNoReviveAndTheRetryStartsAgain) {
    const std::string clock = PastTheFirstLevel();
    PlayerRun run(profile());
    const double level = run.StartFromHome();
    run.Look(level + 0.1, "arrived");
    // A short charge from the first lever throws the hero into the first gap.
    run.Hold(level + 3.0, level + 3.3);
    // A good six seconds after the release, which leaves time for the fall and for the game-over
    // panel to settle.
    const double retry = level + 9.5;
    // Queued before the click of the same time, so the dump shows the panel as it was before the
    // button acted.
    run.Look(retry, "gameOver");
    run.Click(retry, "OnResetClick");
    // The click fires when the button is released, so times after a retry are counted from the
    // release and not from the press.
    run.Look(retry + PlayerRun::kClickRelease + 0.1, "again");
    run.Bot("2", retry + PlayerRun::kClickRelease);
    ASSERT_TRUE(run.Run(retry + 20, clock));

    const json& gameOver = run.Seen("gameOver");
    EXPECT_TRUE(Shown(gameOver, "Canvas/GameOverPanel"));
    EXPECT_FALSE(Shown(gameOver, "Canvas/GameOverPanel/reviveButtonPanel"))
        << "no lever reached, nothing to revive at";
    EXPECT_TRUE(Shown(gameOver, "Canvas/GameOverPanel/retryButtonPanel"));
    // A death leaves the stored wave at 2. It moves to 3 only when the retry wins.
    EXPECT_EQ(StoreInt(gameOver, keys::Wave), 2);
    EXPECT_EQ(StoreInt(gameOver, keys::DIE_COUNT_USER), 1);
    EXPECT_EQ(QuestValue(gameOver, "Fall"), 1);

    // The retry is the same level from its start.
    const json& again = run.Seen("again");
    EXPECT_EQ(again["scene"], "GamePlayScreen");
    EXPECT_EQ(again["game"]["score"], 0);
    // The start position is taken from the first arrival in this same run, so the test needs no
    // coordinates of its own and survives a change to the level's layout.
    const json& hero = run.Seen("arrived")["game"]["hero"];
    EXPECT_NEAR(again["game"]["hero"]["x"].get<double>(), hero["x"].get<double>(), 0.05);
    EXPECT_NEAR(again["game"]["hero"]["y"].get<double>(), hero["y"].get<double>(), 0.05);
    EXPECT_FALSE(Shown(again, "Canvas/GameOverPanel"));
    EXPECT_EQ(StoreInt(run.Seen("end"), keys::Wave), 3) << "and the retry won it";

    const auto analytics = run.Analytics();
    // The failed level and the new start_level are both reported before the Retry click: the
    // game-over closes the attempt, and the button only brings the player back into play. The
    // death still counts in level_up, with die_count 1.
    EXPECT_TRUE(SentInOrder(
        analytics,
        {
            {"start_level", {{"level", 2}}},
            {"player_death", {{"lever_index", 0}, {"level", 2}, {"character_id", kDefaultHero}}},
            {"level_finished", {{"level", 2}, {kHero, kDefaultHero}, {"pass", "False"}}},
            {"start_level", {{"level", 2}, {kHero, kDefaultHero}}},
            {"button_click", {{"button_name", "Retry"}, {"screen_name", "GameOver"}}},
            {"level_up", {{"level", 3}, {"die_count", 1}, {"revive_count", 0}}},
            {"level_finished", {{"level", 2}, {"pass", "True"}}},
        }));
    EXPECT_EQ(CountSent(analytics, {"player_death"}), 1);
    EXPECT_EQ(CountSent(analytics, {"button_click", {{"button_name", "Revive"}}}), 0);
    EXPECT_EQ(run.UserProperty("die_count"), "1");
}

// ReviveRunTest holds the revive itself to the screen (the video over a standing game, the
// hero back at his lever, the score); this run follows the whole road as the analyst sees it:
// the offer, the video, the second death without an offer, the retry and the level won.
TEST_F(LevelRunTest, OneReviveByVideoThenASecondDeathEndsInTheRetry) {
    const std::string clock = PastTheFirstLevel();
    PlayerRun run(profile());
    const double level = run.StartFromHome();
    run.Bot("2", level, 2);              // the first shot lands on the next lever
    run.Hold(level + 8.0, level + 8.6);  // a short one from there falls
    // Almost six seconds after the short shot is released. Much later and the countdown would have
    // replaced the offer with the retry button.
    const double offer = level + 14.5;   // within the offer's countdown
    run.Look(offer, "offer");
    run.Click(offer, "Canvas/GameOverPanel/reviveButtonPanel/revButt");
    // The video gets half a second on screen before it is finished, and the revived level is timed
    // from that moment.
    const double revived = offer + 0.5;
    run.Ad(revived, "finish");
    run.Hold(revived + 3.0, revived + 3.6);  // short again, from the saved lever
    const double retry = revived + 10.5;
    run.Look(retry, "second");
    run.Click(retry, "OnResetClick");
    run.Bot("2", retry + PlayerRun::kClickRelease);
    run.App(retry + 20, "pause");  // the session ends with the phone's home button
    ASSERT_TRUE(run.Run(retry + 21, clock));

    const json& first = run.Seen("offer");
    // One lever reached, which is what makes a revive possible. In the test above the score was 0
    // and no offer came.
    EXPECT_EQ(first["game"]["score"], 1);
    EXPECT_TRUE(Shown(first, "Canvas/GameOverPanel/reviveButtonPanel"));
    EXPECT_FALSE(Shown(first, "Canvas/GameOverPanel/retryButtonPanel"));
    const json& second = run.Seen("second");
    EXPECT_EQ(second["game"]["isRevived"], true);
    EXPECT_TRUE(Shown(second, "Canvas/GameOverPanel"));
    EXPECT_FALSE(Shown(second, "Canvas/GameOverPanel/reviveButtonPanel")) << "one revive a try";
    EXPECT_TRUE(Shown(second, "Canvas/GameOverPanel/retryButtonPanel"));
    const json& end = run.Seen("end");
    EXPECT_EQ(StoreInt(end, keys::Wave), 3);
    EXPECT_EQ(StoreInt(end, keys::DIE_COUNT_USER), 2);
    // A key that was not stored counts as false, so both a cleared and a removed flag pass.
    EXPECT_EQ(end["store"].value(keys::IsRevived, false), false) << "the next level is no revive";
    // The pause ends the session: quit_game below still reports 2 deaths and 1 revive, and the
    // session counts in the store are back to 0 afterwards. DIE_COUNT_USER is not tied to the
    // session and keeps its 2.
    EXPECT_EQ(StoreInt(end, keys::die_count_session), 0);
    EXPECT_EQ(StoreInt(end, keys::revive_count_session), 0);

    const auto analytics = run.Analytics();
    EXPECT_TRUE(SentInOrder(
        analytics,
        {
            {"player_death", {{"lever_index", 1}, {"level", 2}}},
            {"button_click", {{"button_name", "Revive"}, {"screen_name", "GamePlay"}}},
            {"watch_rewarded_ads", {{"purpose", "revive"}, {"gems", 0}, {"has_video", "True"}}},
            {"player_death", {{"lever_index", 1}, {"level", 2}}},  // on the lever he was given back
            {"level_finished", {{"level", 2}, {"pass", "False"}}},
            {"start_level", {{"level", 2}}},
            {"button_click", {{"button_name", "Retry"}, {"screen_name", "GameOver"}}},
            {"level_up", {{"level", 3}, {"die_count", 2}, {"revive_count", 1}}},
            {"level_finished", {{"level", 2}, {"pass", "True"}}},
            {"quit_game", {{"die_count", 2}, {"revive_count", 1}}},
        }));
    // Exactly one watch is reported, and it must come after the Revive click and before the second
    // death.
    EXPECT_EQ(CountSent(analytics, {"watch_rewarded_ads", {{"purpose", "revive"}}}), 1);
    EXPECT_EQ(CountSent(analytics, {"level_finished", {{"pass", "False"}}}), 1)
        << "the first death, revived, never reached the retry";

    // The video pays before it closes, and only the one video was shown.
    const auto ads = run.AdCalls();
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "Show"), 1);
    // OnAdClosed is searched for from the reward onwards, so it is found only if it came later.
    // With no reward at all the search range is empty and both checks fail.
    const auto rewarded = std::find(ads.begin(), ads.end(), "OnAdRewarded");
    EXPECT_NE(rewarded, ads.end());
    EXPECT_NE(std::find(rewarded, ads.end(), "OnAdClosed"), ads.end());
}

TEST_F(LevelRunTest, TheBackgroundDuringTheVideoChangesNothingButAfterTheReviveEndsIt) {
    const std::string clock = PastTheFirstLevel();
    PlayerRun run(profile());
    const double level = run.StartFromHome();
    run.Look(level + 0.1, "arrived");
    run.Bot("2", level, 2);
    run.Hold(level + 8.0, level + 8.6);
    const double offer = level + 14.5;
    run.Look(offer, "offer");
    run.Click(offer, "Canvas/GameOverPanel/reviveButtonPanel/revButt");
    // The phone is away from 0.3 to 2.3 s after the offer, wholly inside the video, which is
    // finished only at 3.0 s. The look at 2.5 s shows the state after the return with the video
    // still on.
    run.App(offer + 0.3, "pause");
    run.App(offer + 2.3, "resume");
    run.Look(offer + 2.5, "video");
    const double revived = offer + 3.0;
    run.Ad(revived, "finish");
    // Away again the moment the revived level is back, and the phone ends the game there.
    const double away = revived + 0.05;
    // Queued before the pause of the same time, so it catches the revive flag while it is still
    // set.
    run.Look(away, "revived");
    run.App(away, "pause");
    run.Look(away + 0.5, "away");
    ASSERT_TRUE(run.Run(away + 1, clock));

    const json& before = run.Seen("offer");
    const json& video = run.Seen("video");
    EXPECT_TRUE(Shown(video, "AdOverlay")) << "the video plays on after the background";
    // Leaving while the video shows must not count as leaving the game, so the time from which
    // offline gems are reckoned stays as it was and the session keeps its one death.
    EXPECT_EQ(video["store"][keys::OfflineRewardOldDay],
              before["store"][keys::OfflineRewardOldDay]);
    EXPECT_EQ(StoreInt(video, keys::die_count_session), 1);
    EXPECT_EQ(run.Seen("revived")["store"].value(keys::IsRevived, false), true);
    const json& gone = run.Seen("away");
    // With no video showing, the pause is a real exit: the revive flag and the session counts are
    // cleared, and the offline time is stamped with the moment of leaving.
    EXPECT_EQ(gone["store"].value(keys::IsRevived, false), false);
    EXPECT_EQ(StoreInt(gone, keys::die_count_session), 0);
    ExpectOfflineClockAt(gone, clock, away);
    const auto analytics = run.Analytics();
    EXPECT_TRUE(SentInOrder(analytics, {{"watch_rewarded_ads", {{"purpose", "revive"}}},
                                        {"quit_game", {{"die_count", 1}, {"revive_count", 1}}}}));
    // The run has two pauses, one during the video and one after the revive. Only the second may
    // send quit_game.
    EXPECT_EQ(CountSent(analytics, {"quit_game"}), 1) << "none while the video showed";

    // The next start is an ordinary attempt from the level's start, not a second revive.
    PlayerRun next(profile());
    const double again = next.StartFromHome();
    next.Look(again + 0.1, "again");
    ASSERT_TRUE(next.Run(again + 1, ClockPlus(clock, 60)));
    const json& attempt = next.Seen("again");
    EXPECT_EQ(attempt["game"]["isRevived"], false);
    EXPECT_EQ(attempt["game"]["score"], 0);
    // Compared with the arrival in the first run, because a second revive would put the hero at
    // the saved lever and not at the level's start.
    const json& start = run.Seen("arrived")["game"]["hero"];
    EXPECT_NEAR(attempt["game"]["hero"]["x"].get<double>(), start["x"].get<double>(), 0.05);
}

TEST_F(LevelRunTest, EveryWayOfPassingOnTheReviveEndsInOneRetrySequence) {
    // Each case says what the player does once the offer is up and whether that puts a video on
    // screen. The lambdas capture nothing, so they convert to plain function pointers and get the
    // run and the time of the offer as arguments.
    const struct {
        const char* name;
        void (*pass)(PlayerRun&, double offer);
        bool videoShown;
    } cases[] = {
        {"no thanks", [](PlayerRun& run, double offer) { run.Click(offer, "NoThanksButtonClick"); },
         false},
        {"the countdown runs out", [](PlayerRun&, double) {}, false},
        {"the video closed early",
         [](PlayerRun& run, double offer) {
             // The video is opened and then closed after a second without being finished, so it
             // earns no reward and must end like a refusal.
             run.Click(offer, "Canvas/GameOverPanel/reviveButtonPanel/revButt");
             run.Ad(offer + 1.0, "close");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder and a profile of its own, so deaths and progress stored by one
        // case cannot change the counts of the next.
        TempDir own;
        const std::string clock = PastTheFirstLevel(own / "profile");
        PlayerRun run(own / "profile");
        const double level = run.StartFromHome();
        run.Bot("2", level, 2);
        run.Hold(level + 8.0, level + 8.6);
        const double offer = level + 14.0;
        // Called before Run, like the other steps: it only queues actions. For the countdown case
        // it queues nothing, and the offer is left to run out.
        c.pass(run, offer);
        run.Look(offer + 6.0, "retry");  // well past the countdown's end
        ASSERT_TRUE(run.Run(offer + 7.0, clock));

        const json& retry = run.Seen("retry");
        // Time must run at normal speed again, whichever way the offer was turned down.
        EXPECT_EQ(retry["timeScale"], 1.0);
        EXPECT_FALSE(Shown(retry, "Canvas/GameOverPanel/reviveButtonPanel"));
        EXPECT_TRUE(Shown(retry, "Canvas/GameOverPanel/retryButtonPanel"));
        EXPECT_EQ(retry["game"]["isRevived"], false);
        const auto analytics = run.Analytics();
        EXPECT_EQ(CountSent(analytics, {"level_finished", {{"level", 2}, {"pass", "False"}}}), 1);
        EXPECT_EQ(CountSent(analytics, {"start_level", {{"level", 2}}}), 2)
            << "the start from home and the one after the game-over";
        // A video that was closed early was shown but not watched: Show appears in the ad calls
        // below, while the analyst hears of no watched video.
        EXPECT_EQ(CountSent(analytics, {"watch_rewarded_ads", {{"purpose", "revive"}}}), 0);
        const auto ads = run.AdCalls();
        EXPECT_EQ(std::count(ads.begin(), ads.end(), "Show"), c.videoShown ? 1 : 0);
        EXPECT_EQ(std::count(ads.begin(), ads.end(), "OnAdRewarded"), 0);
    }
}

}  // namespace
}  // namespace leverleap::testing
