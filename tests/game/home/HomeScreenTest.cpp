// The home screen: first-launch defaults, the backdrop at every frame shape, the background
// groups, the rate-box rule, Escape and the popup flag, the start button's timing,
// backgrounding, and the click sounds.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/SocialNetwork.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/heroes/ConveyorController.h"
#include "game/heroes/ItemShop.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/ExitPanelController.h"
#include "game/home/HomeFixture.h"
#include "game/home/MainHomeController.h"
#include "game/profile/StoredKeys.h"
#include "game/services/FacebookManager.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Nothing is written to the settings first, so each value checked here is a default: balance 0,
// hero 20, background counter 1 and therefore picture 0. The listener is paused before loading so
// that the later check on it shows the home screen cleared the flag, not that it was clear all
// along.
TEST_F(HomeTest, AFirstLaunchShowsNoGemsHeroTwentyTheFirstPictureAndSoundOn) {
    engine::AudioListener::pause = true;  // as a level left paused would leave it
    MenuScreenController& home = LoadHome();
    EXPECT_EQ(engine::Application::targetFrameRate, 100);
    EXPECT_EQ(home.diamondText->text, "0");
    EXPECT_EQ(home.playerStart->skinName(), "Char20");
    EXPECT_EQ(home.id, 0);
    // The sprite is compared by name, which ties the picture on screen to entry 0 of the list and
    // not just to the value of home.id.
    EXPECT_EQ(home.posBG->sprite->name, home.spritesBG[0].name);
    EXPECT_TRUE(home.Onsound->gameObject().activeSelf());
    EXPECT_FALSE(home.Offsound->gameObject().activeSelf());
    EXPECT_FALSE(engine::AudioListener::pause) << "the home screen lets sound play";
    EXPECT_EQ(MainHomeController::instance->menuScreen.get(), &home);
    // The logged line runs its parts together: counter 1, then maxIdBg 24. The counter reads as 1
    // although nothing was stored.
    EXPECT_TRUE(log.Contains("bgId 1maxIdBg 24"));
    for (auto* panel : {&home.exitPanel, &home.panelRatebox, &home.panelSetting,
                        &home.panelScrollLanguage, &home.panelRanking})
        EXPECT_FALSE(Shown(*panel));
}

// The three shapes run from 4:3 (1024x768) through 16:9 to 2.4:1 (2592x1080). Only the left and
// right edges are checked, and a layer may overhang them; what fails is a gap at either side.
TEST_F(HomeTest, TheBackdropSpansTheScreenFromTabletToTheWidestPhone) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{2592, 1080}}) {
        // The size is set before the screen is loaded, so each pass lays the home screen out for
        // its own shape.
        engine::Screen::width = size.width;
        engine::Screen::height = size.height;
        LoadHome();
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        for (const char* path :
             {"Canvas/Sky", "Canvas/posBG", "Canvas/Ground", "Canvas/shadowBottom"}) {
            const engine::Rect r = Object(path).GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_LE(r.xMin(), 0.0f) << path;
            EXPECT_GE(r.xMax(), static_cast<float>(size.width)) << path;
        }
    }
}

TEST_F(HomeTest, TheStoredProfileIsWhatTheScreenShows) {
    SettingsStore::SetInt(keys::DIAMOND, 1250);
    SettingsStore::SetInt(keys::CHARACTER_CHOICED, 7);
    // The stored value runs opposite to what its key suggests: 1 means sound off and 0 means sound
    // on, hence the Offsound face is the one expected below.
    SettingsStore::SetInt(keys::Audio, 1);
    MenuScreenController& home = LoadHome();
    EXPECT_EQ(home.diamondText->text, "1250");
    EXPECT_EQ(home.playerStart->skinName(), "Char7");
    EXPECT_FALSE(home.Onsound->gameObject().activeSelf());
    EXPECT_TRUE(home.Offsound->gameObject().activeSelf());
    GameDataController::dataController->AddGems(50);
    // AddGems changes the store, not the label. The text catches up when the screen runs its next
    // frame, so the step has to come before the check: 1250 + 50 = 1300.
    Step();
    EXPECT_EQ(home.diamondText->text, "1300") << "the balance follows the store every frame";
}

// Six counter values share a picture, and counting starts at 1, so the group is (bgId - 1) / 6 in
// whole numbers: 6 gives 5 / 6 = 0, 7 gives 6 / 6 = 1, 23 gives 22 / 6 = 3. The table sits on both
// sides of the group borders and of the reset at 24.
TEST_F(HomeTest, TheBackgroundCounterChoosesItsGroupOfSix) {
    struct Case {
        int bgId, group;
        bool reset;  // the counter reached maxIdBg (24) and starts again
    };
    const Case cases[] = {{1, 0, false},  {6, 0, false},  {7, 1, false}, {12, 1, false},
                          {13, 2, false}, {23, 3, false}, {24, 3, true}, {25, 4, true}};
    for (const Case& c : cases) {
        SettingsStore::SetInt(keys::bgId, c.bgId);
        MenuScreenController& home = LoadHome();
        // The group comes from the counter as it was before the reset: with 24 stored the screen
        // shows group 3, although the store already holds 0 once it has loaded.
        EXPECT_EQ(home.id, c.group) << "bgId " << c.bgId;
        EXPECT_EQ(MenuScreenController::BackgroundGroup(c.bgId), c.group) << c.bgId;
        EXPECT_EQ(home.posBG->sprite->name, home.spritesBG[static_cast<size_t>(c.group)].name);
        // The fallback of 1 matters for the reset cases: a key that had merely been deleted would
        // read as 1, so getting 0 proves that the reset was written.
        EXPECT_EQ(SettingsStore::GetInt(keys::bgId, 1), c.reset ? 0 : c.bgId) << "bgId " << c.bgId;
    }
}

// The group number can exceed the list of pictures, so the index has to be capped: (60 - 1) / 6 =
// 9, while the last valid index is 4. Without the cap the lookup would run past the end of
// spritesBG. The counter is reset here too, as for any value from 24 up.
TEST_F(HomeTest, ACounterPastTheLastPictureShowsTheLastPicture) {
    // Levels won in one visit raise the counter past maxIdBg before home is seen again.
    SettingsStore::SetInt(keys::bgId, 60);  // group 9; five pictures are drawn
    MenuScreenController& home = LoadHome();
    // Taken from the list itself, so the test still holds if a few more pictures are added, as
    // long as group 9 stays at or beyond the last index.
    const int last = static_cast<int>(home.spritesBG.size()) - 1;
    EXPECT_EQ(home.id, last);
    EXPECT_EQ(home.posBG->sprite->name, home.spritesBG.back().name);
    EXPECT_EQ(SettingsStore::GetInt(keys::bgId, 1), 0);
}

// The rate box: after coming home from a level, at the levels the tuning value names.
TEST_F(HomeTest, TheRateBoxShowsAtTheLevelsOfThePerLevelValue) {
    // The box is due when the level is a multiple of the tuning value plus one: 2 gives 3, 6, 9; 3
    // gives 4 and 8; 0 gives every level. The value -1 would make the divisor 0, and then no level
    // qualifies.
    struct Case {
        int perLevel;
        std::vector<int> showsAt;  // among levels 1 to 9
    };
    const Case cases[] = {{2, {3, 6, 9}}, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {-1, {}}, {3, {4, 8}}};
    for (const Case& c : cases) {
        // The tuning value is put in place before any load of this case, because the rule is
        // applied while the home screen starts.
        UseRemote(R"({"rate_dialog_show_per_level": )" + std::to_string(c.perLevel) + "}");
        for (int level = 1; level <= 9; ++level) {
            // All the inputs of the rule are written again for each level. A box shown on the
            // previous pass has set rate to 0 and raised its own flag, and either would keep the
            // box shut at the next level that is due.
            SettingsStore::SetInt(keys::Level, level);
            SettingsStore::SetInt(keys::rate, 1);           // back from a level
            SettingsStore::SetInt(keys::RateBoxIsShow, 0);  // a level was finished
            MenuScreenController& home = LoadHome();
            const bool expected =
                std::find(c.showsAt.begin(), c.showsAt.end(), level) != c.showsAt.end();
            EXPECT_EQ(Shown(home.panelRatebox), expected)
                << "per level " << c.perLevel << ", level " << level;
            // The return from a level is used up only when the box appears. At a level that is not
            // due, rate stays 1.
            EXPECT_EQ(SettingsStore::GetInt(keys::rate), expected ? 0 : 1);
        }
    }
}

// Three gates are tried one after another: rate must say the player came back from a level,
// RateBoxIsShow must be clear, and RateBoxNeverShow must be 0. The levels used, 3 and 6, are both
// due, so a shut box here can only come from one of the gates.
TEST_F(HomeTest, TheRateBoxShowsOncePerLevelFinishAndNeverAfterARating) {
    SettingsStore::SetInt(keys::Level, 3);
    SettingsStore::SetInt(keys::rate, 1);
    MenuScreenController& home = LoadHome();
    ASSERT_TRUE(Shown(home.panelRatebox));
    // Showing the box changes two stored values at once: the flag goes up and rate goes down. Both
    // have to be undone before it can show again.
    EXPECT_TRUE(GameDataController::dataController->GetRateBoxIsShow());
    EXPECT_EQ(SettingsStore::GetInt(keys::rate), 0);

    // Home again from the same level, no level finished between.
    SettingsStore::SetInt(keys::rate, 1);
    EXPECT_FALSE(Shown(LoadHome().panelRatebox));
    // The flag alone held the box back this time, and a refusal leaves rate as it was.
    EXPECT_EQ(SettingsStore::GetInt(keys::rate), 1);

    // A finish clears the flag; a rated game never offers the box again.
    GameDataController::dataController->SetRateBoxIsShow(false);
    // The finish flag is cleared just before, so the never-show setting is the one gate left to
    // keep the box shut at level 6.
    GameDataController::dataController->SetRateBoxNeverShow(1);
    SettingsStore::SetInt(keys::Level, 6);
    EXPECT_FALSE(Shown(LoadHome().panelRatebox));
    GameDataController::dataController->SetRateBoxNeverShow(0);
    // Neither level nor rate is written again: the refused load left rate at 1, so lifting the
    // never-show setting is enough to bring the box up.
    EXPECT_TRUE(Shown(LoadHome().panelRatebox));
}

// The divisor is the tuning value plus one, so the dangerous inputs are those where the addition
// overflows or the result is 0 or negative. Each case also checks the answer, since surviving the
// arithmetic is not enough.
TEST_F(HomeTest, RateRulesAtTheEdgesOfThirtyTwoBitsNeitherCrashNorShowByMistake) {
    // The value's low 32 bits count: 2^32 + 2 is 2; INT32_MAX + 1 must not overflow.
    struct Case {
        const char* value;
        int level;
        bool shows;
    };
    // Worked through: 2^32 + 2 keeps 2, divisor 3, level 3 is due. INT32_MAX gives the divisor
    // 2147483648, and 3 is no multiple of it. For -2 the divisor is -1, which divides every level.
    // For -1 the divisor is 0, which has to be turned down before any remainder is taken, even at
    // level 0.
    const Case cases[] = {{"4294967298", 3, true},
                          {"2147483647", 3, false},
                          {"-2", 3, true},  // a multiple of -1
                          {"-1", 0, false}};
    for (const Case& c : cases) {
        UseRemote(std::string(R"({"rate_dialog_show_per_level": )") + c.value + "}");
        SettingsStore::SetInt(keys::Level, c.level);
        SettingsStore::SetInt(keys::rate, 1);
        SettingsStore::SetInt(keys::RateBoxIsShow, 0);
        EXPECT_EQ(Shown(LoadHome().panelRatebox), c.shows) << c.value;
    }
}

// Escape relies on isShowPopupPanel and not on which panel is visible. Anything that opens a
// pop-up must therefore raise the flag and whatever closes it must clear it, or the exit panel
// would open over a pop-up or stop opening at all.
TEST_F(HomeTest, EscapeOpensTheExitPanelOnlyWhileNoPopupIsOpen) {
    SettingsStore::SetFloat(keys::claim_daily, 1);  // today's reward is claimed
    MenuScreenController& home = LoadHome();
    StepSeconds(0.05);  // the start-up pop-ups have run
    using Opener = void (MenuScreenController::*)();
    // Held as member pointers so that the same steps run for each opener. The daily reward is in
    // the list although it is already claimed: its handler raises the flag even then.
    const std::pair<const char*, Opener> openers[] = {
        {"quests", &MenuScreenController::QuestButtonClick},
        {"claimed daily reward", &MenuScreenController::DailyRewardButtonClick},
        {"settings", &MenuScreenController::ShowSetting},
        {"heroes", &MenuScreenController::HeroesButtonlick}};
    for (const auto& [what, open] : openers) {
        // Cleared before each opener, so that the flag Escape finds was raised by this opener and
        // not left over from the one before.
        home.isShowPopupPanel = false;  // what the panels' close buttons do
        (home.*open)();
        PressEscape();
        EXPECT_FALSE(Shown(home.exitPanel)) << what;
    }
    // A close handler clears the flag: the next Escape opens the panel, the one after closes
    // it, and the press that closes it does not open it again.
    home.isShowPopupPanel = false;
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel));
    EXPECT_TRUE(home.isShowPopupPanel);
    // One press must be handled once. Closing clears the flag within the same frame, and if the
    // home screen then looked at the flag with that same press, the panel would open again at
    // once.
    PressEscape();
    EXPECT_FALSE(Shown(home.exitPanel));
    EXPECT_FALSE(home.isShowPopupPanel);
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel));
}

// Panels close from the top down, one for each press: first the language list, then the settings,
// and only with both gone does the next press open the exit panel.
TEST_F(HomeTest, TheBackKeyClosesTheSettingsTheirLanguageListAndTheRankingOneAtATime) {
    SettingsStore::SetFloat(keys::claim_daily, 1);  // no calendar over the buttons at the start
    MenuScreenController& home = LoadHome();
    StepSeconds(0.05);
    Tap("ShowSetting");
    home.ShowScrollLanguage();
    PressEscape();
    EXPECT_FALSE(Shown(home.panelScrollLanguage));
    EXPECT_TRUE(Shown(home.panelSetting)) << "one press, one panel";
    PressEscape();
    EXPECT_FALSE(Shown(home.panelSetting));
    EXPECT_FALSE(Shown(home.exitPanel)) << "the press that closes a panel asks nothing more";
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel)) << "with the settings closed, back offers to leave";
    PressEscape();
    // The exit panel has to be shut before the next part, because that part ends by checking that
    // Escape opens it.
    ASSERT_FALSE(Shown(home.exitPanel));

    // Closed by its own button, the settings let the back key offer to leave as well.
    Tap("ShowSetting");
    Tap("Canvas/panelSetting/Box/CloseSetting");
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel));
    PressEscape();

    home.ShowRanking();
    StepSeconds(0.6);
    PressEscape();
    EXPECT_FALSE(Shown(home.panelRanking));
    EXPECT_FALSE(Shown(home.exitPanel)) << "not opened over the ranking";
}

// The rate box opens by the level rule and not by a button, yet Escape has to treat it like the
// other panels: the first press closes it, the second offers to leave.
TEST_F(HomeTest, TheBackKeyClosesTheRateBoxNotOpeningTheExitPanelOverIt) {
    SettingsStore::SetInt(keys::Level, 3);
    SettingsStore::SetInt(keys::rate, 1);      // back from a level at a level the box is offered
    GameDataController::isLoadOnStart = true;  // the same process: no start-up pop-ups
    MenuScreenController& home = LoadHome();
    StepSeconds(0.05);
    ASSERT_TRUE(Shown(home.panelRatebox));
    PressEscape();
    EXPECT_FALSE(Shown(home.panelRatebox)) << "closed as its later button closes it";
    EXPECT_FALSE(Shown(home.exitPanel)) << "the press that closes the box asks nothing more";
    // Closing with Escape is a postponement, not a refusal, so the never-show setting must stay 0.
    EXPECT_EQ(SettingsStore::GetInt(keys::RateBoxNeverShow), 0) << "offered again later";
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel)) << "with the box gone, back offers to leave";
    PressEscape();

    // Rated: the thank-you shows; back closes it with the box.
    home.panelRatebox->SetActive(true);
    Step();
    Tap("Canvas/panelRatebox/Box/Stars/OnStar2Click");
    Tap("Canvas/panelRatebox/Box/RateClick");
    // The thank-you panel is a child of the rate box, so hiding the box takes both off the screen
    // with one press.
    ASSERT_TRUE(Shown(Object("Canvas/panelRatebox/thankPanel")));
    PressEscape();
    EXPECT_FALSE(Shown(home.panelRatebox));
    EXPECT_FALSE(Shown(home.exitPanel));
}

// Follows one press of the start button through its delays. The animations and the start_level
// event come at once, the closing transition with its sound 1.5 s after the click, and the level
// scene 2.5 s after it.
TEST_F(HomeTest, TheStartButtonClosesTheScreenAtOneAndAHalfSecondsAndLoadsTheLevelAtTwoAndAHalf) {
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);  // the shipped levels
    MenuScreenController& home = LoadHome();
    engine::Ref<engine::Animator> transition = home.sceneTransitionAnimator;
    auto at = engine::EventSystem::ScreenPointOf(Object("StartButton"));
    ASSERT_TRUE(at);
    PointerDown(*at);
    Step();
    PointerUp();
    Step();  // the click
    // The moment is read after the frame that handles the click, so the times below count from the
    // click and not from the finger going down.
    const double pressed = runner.seconds();
    Step();
    EXPECT_EQ(home.logoMoveAnimator->currentState(), "Start");
    EXPECT_EQ(home.shadowBottomMoveAnimator->currentState(), "Start");
    EXPECT_EQ(home.playerStart->state().GetCurrent(0)->animation->name, "jump_main");
    // Exactly one event is expected. Its level is 1 because this profile has no stored level.
    ASSERT_EQ(Events("start_level").size(), 1u);
    EXPECT_EQ(Events("start_level")[0]["params"]["level"], 1);

    // Times are measured from the click. The 1e-9 absorbs rounding in the summed frame times;
    // without it, a clock a hair under the target would run one frame too many.
    auto stepTo = [&](double seconds) {
        while (runner.seconds() + 1e-9 < pressed + seconds) Step();
    };
    // Each moment is bracketed by 0.02 s on either side: still open and silent at 1.48 s, closing
    // and heard at 1.52 s. The scene change is checked the same way, at 2.48 s and 2.52 s.
    stepTo(1.48);
    EXPECT_EQ(transition->currentState(), "Open");
    EXPECT_EQ(Plays("transition"), 0);
    stepTo(1.52);
    EXPECT_EQ(transition->currentState(), "Close");
    EXPECT_EQ(Plays("transition"), 1);
    stepTo(2.48);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMainScreen);
    stepTo(2.52);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kGamePlayScreen);
}

// Going to the background ends a session: the counts are reported, then cleared along with the
// revived flag, and the time is stored for the offline reward. The second trip shows that the same
// deaths are not reported twice.
TEST_F(HomeTest, GoingToTheBackgroundTwiceReportsTheSecondSessionEmpty) {
    SettingsStore::SetInt(keys::die_count_session, 3);
    SettingsStore::SetInt(keys::revive_count_session, 1);
    // The store is created ahead of the home screen so that the revived flag can be raised before
    // the screen loads. Its reset is checked at the end.
    GameDataController& store = GameDataController::CreateOrWake(scene());
    store.SetIsRevived(true);
    LoadHome();
    // The clock is fixed so that the stored departure time can be compared with a known one.
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T15:00:00"));
    for (int i = 0; i < 2; ++i) {
        // A pause is only queued here and takes effect in the next frame, so each change needs a
        // step of its own; otherwise pause and resume would fall into one frame.
        engine::Application::QueuePause(true);
        Step();
        engine::Application::QueuePause(false);
        Step();
    }
    const auto quits = Events("quit_game");
    ASSERT_EQ(quits.size(), 2u);
    EXPECT_EQ(quits[0]["params"]["die_count"], 3);
    EXPECT_EQ(quits[0]["params"]["revive_count"], 1);
    EXPECT_EQ(quits[1]["params"]["die_count"], 0);
    EXPECT_EQ(quits[1]["params"]["revive_count"], 0);
    // The labels themselves end in a 2, which is followed directly by the count: "Sesion2" and 3,
    // then "Sesion2" and 1.
    EXPECT_TRUE(log.Contains("die Sesion23 revive Sesion21"));
    EXPECT_FALSE(GameDataController::dataController->GetIsRevived());
    // The first 13 characters reach as far as the hour, so the seconds that pass while stepping
    // cannot upset the comparison.
    EXPECT_EQ(GameDataController::dataController->GetOfflineRewardOldDay().ToIso().substr(0, 13),
              "2026-12-23T15");
}

// The click sound is a listener added to the button while it is in use. Were it added again at
// each press, three presses would leave three listeners and play 1 + 2 + 3 = 6 sounds instead of
// 3.
TEST_F(HomeTest, AButtonPressedManyTimesClicksOnceASound) {
    SettingsStore::SetFloat(keys::claim_daily, 1);  // no calendar over the buttons at the start
    MenuScreenController& home = LoadHome();
    engine::Button& settings = *Object("ShowSetting").GetComponent<engine::Button>();
    const int listeners = settings.onClick.listenerCount();
    // Sounds played while the screen was loading are dropped, so that the count below covers the
    // three taps alone.
    engine::Audio::nullDevice()->ClearPlays();
    for (int i = 0; i < 3; ++i) {
        Tap("ShowSetting");
        // The settings must be closed before the next tap, since their shade would take a touch
        // meant for the button beneath.
        home.CloseSetting();
    }
    // One more than after loading, however many presses there were.
    EXPECT_EQ(settings.onClick.listenerCount(), listeners + 1);
    EXPECT_EQ(Plays("click"), 3) << "one click sound per click";
    EXPECT_TRUE(log.Contains("naem ShowSetting"));
    // The start button has a sound of its own.
    engine::Button& start = *Object("StartButton").GetComponent<engine::Button>();
    const int startListeners = start.onClick.listenerCount();
    Tap("StartButton");
    EXPECT_EQ(start.onClick.listenerCount(), startListeners);
}

// Takes the switch both ways, with a restart between. The reference returned by the restart is the
// one to use from then on, as the first screen belongs to the run that ended.
TEST_F(HomeTest, TheSoundSwitchIsStoredAndShownAfterARestart) {
    SettingsStore::SetFloat(keys::claim_daily, 1);  // no calendar over the settings at the start
    LoadHome();
    Tap("ShowSetting");
    Tap("Canvas/panelSetting/Box/Onsound");  // the face showing sound on turns it off
    EXPECT_EQ(SettingsStore::GetInt(keys::Audio), 1);
    EXPECT_EQ(Events("button_click").back()["params"]["button_name"], "OffSound");
    MenuScreenController& again = RestartHome();
    CloseStartUpPopups();
    EXPECT_FALSE(again.Onsound->gameObject().activeSelf());
    EXPECT_TRUE(again.Offsound->gameObject().activeSelf());
    Tap("ShowSetting");
    Tap("Canvas/panelSetting/Box/Offsound");
    EXPECT_EQ(SettingsStore::GetInt(keys::Audio), 0);
    EXPECT_TRUE(again.Onsound->gameObject().activeSelf());
}

// A positive pending amount opens the offline panel and holds the daily one back. With nothing
// pending the daily panel opens, unless today's reward is claimed. A negative amount counts as
// nothing and is stored back as 0.
TEST_F(HomeTest, APendingOfflineRewardOpensItsPanelFirstAndKeepsTheDailyPanelShut) {
    struct Case {
        int pending;
        float claimDaily;
        bool offline, daily;
    };
    const Case cases[] = {
        {0, 0, false, true}, {120, 0, true, false}, {0, 1, false, false}, {-5, 0, false, true}};
    for (const Case& c : cases) {
        SettingsStore::SetFloat(keys::claim_daily, c.claimDaily);
        GameDataController::isLoadOnStart = false;  // a new process: the pop-ups run
        engine::SceneManager::LoadSceneNow(kMainScreen);
        MenuScreenController& home =
            *engine::GameObject::Find("MenuScreenController")->GetComponent<MenuScreenController>();
        // Bare objects stand in for the two panels, swapped in before the first frame so that the
        // start-up calls act on them. They begin inactive, so an active one at the end was opened
        // by those calls.
        auto& offline = Make("offlineRewardPanel");
        auto& daily = Make("dailyRewardPanel");
        offline.SetActive(false);
        daily.SetActive(false);
        home.offlineRewardPanel = offline;
        home.dailyRewardPanel = daily;
        Step();  // the store's first frame computes the pending gems; the pop-ups follow
        // Written after the first frame on purpose: that frame computes the pending gems itself
        // and would overwrite an earlier value.
        SettingsStore::SetInt(keys::OfflineRewardReward, c.pending);
        StepSeconds(0.05);
        EXPECT_EQ(offline.activeSelf(), c.offline) << c.pending << " " << c.claimDaily;
        EXPECT_EQ(daily.activeSelf(), c.daily) << c.pending << " " << c.claimDaily;
        EXPECT_EQ(home.checkShow, c.offline);
        EXPECT_TRUE(home.isShowPopupPanel) << "the daily reward's call sets it in every case";
        // Opening the panel does not pay out: 120 is still stored afterwards, while -5 has become
        // 0.
        EXPECT_EQ(SettingsStore::GetInt(keys::OfflineRewardReward), std::max(c.pending, 0));
    }
}

TEST_F(HomeTest, TheRankingShowsNoFriendsBesideTheLogInButtonUntilTheNetworkFindsSome) {
    SettingsStore::SetFloat(keys::claim_daily, 1);
    SettingsStore::SetInt(keys::Level, 4);
    auto owned = std::make_unique<engine::LocalSocialNetwork>();
    // The reference is taken before ownership moves to Services, so the test can still change the
    // answers of the network the game is using. It is good for as long as Services keeps that
    // object.
    engine::LocalSocialNetwork& social = *owned;
    engine::Services::SetSocial(std::move(owned));
    MenuScreenController& home = LoadHome();
    StepSeconds(0.05);

    // Nobody on this machine: the player alone, and an honest "no friends yet".
    Tap("ShowRanking");
    StepSeconds(0.6);
    const engine::Text* list =
        Object("Canvas/panelRanking/Box/FriendsText").GetComponent<engine::Text>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text, "1.  You  —  level 4");
    ASSERT_TRUE(home.facebookManager);
    const engine::Ref<engine::GameObject> none = home.facebookManager->noFriendsYet;
    const engine::Ref<engine::GameObject> some = home.facebookManager->withFriends;
    EXPECT_TRUE(Shown(none));
    EXPECT_FALSE(Shown(some));
    // Collects the names of the social calls from the event log, in the order written. Parsing is
    // told not to throw, so a line that is not valid JSON comes back as a non-object and is
    // skipped.
    auto socialCalls = [this] {
        std::vector<std::string> calls;
        engine::EventLog::Flush();  // the log's writer thread may not have written them yet
        std::ifstream in(events.path() / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.value("sink", "") == "sdk" &&
                json.value("service", "") == "social")
                calls.push_back(json.value("call", ""));
        }
        return calls;
    };
    // The ranking has already made calls by opening, so the tap is judged by what is added after
    // this count.
    const size_t before = socialCalls().size();
    Tap("Canvas/panelRanking/Box/noFriendsYet/FacebookLogin");
    const std::vector<std::string> calls = socialCalls();
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before], "LogInWithReadPermissions");
    EXPECT_EQ(calls[before + 1], "API") << "then the friends are asked again";
    Tap("Canvas/panelRanking/Box/CloseRanking");

    // Friends who play: ranked with the player, each time the ranking opens.
    social.friendsAnswer = R"({"data": [{"name": "Ada", "score": 9}, {"name": "Bo", "score": 2}]})";
    home.ShowRanking();
    StepSeconds(0.6);
    // Sorted by score from high to low, with the player's own level, 4, placed between the
    // friends' 9 and 2.
    EXPECT_EQ(list->text, "1.  Ada  —  level 9\n2.  You  —  level 4\n3.  Bo  —  level 2");
    EXPECT_FALSE(Shown(none));
    EXPECT_TRUE(Shown(some));
}

// Widening a card would normally carry its hero along and stretch the strip. The hero positions
// and the content width are recorded before the button is tapped and must be the same afterwards,
// while the two end cards have grown.
TEST_F(HomeTest, InTheHomeSceneTheHeroesButtonWidensTheEndCardsAndEveryHeroStaysPut) {
    SettingsStore::SetFloat(keys::claim_daily, 1);
    LoadHome();
    StepSeconds(0.05);
    ShopMainHomeController& strip = *MainHomeController::instance->shopMainHomeController;
    ASSERT_EQ(strip.lstItemShop.size(), 3u);
    // Measures the hero picture and not its card, in world units, so that a card may change its
    // size and position without the result changing.
    auto heroX = [&](size_t i) {
        return ConveyorController::WorldX(strip.lstItemShop[i]->iconPack->transform());
    };
    auto card = [&](size_t i) {
        return strip.lstItemShop[i]->GetComponent<engine::RectTransform>();
    };
    const float before[] = {heroX(0), heroX(1), heroX(2)};
    const float contentWidth = strip.scrollContent->size().x;

    Tap("HeroesButtonlick");
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(card(0)->size().x, MenuScreenController::kShopEndWidth);
    EXPECT_EQ(card(0)->anchoredPosition(), MenuScreenController::kShopFirstPosition);
    // The middle card keeps its width; only the first and the last are widened.
    EXPECT_FLOAT_EQ(card(1)->size().x, 380);
    EXPECT_FLOAT_EQ(card(2)->size().x, MenuScreenController::kShopEndWidth);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(heroX(i), before[i], 0.01f) << "hero " << i + 1;
    EXPECT_FLOAT_EQ(strip.scrollContent->size().x, contentWidth);

    // The strip's ends still bring the first and the last hero under the light.
    auto* scroll =
        engine::GameObject::Find("Canvas/panleShop/scrollView")->GetComponent<engine::ScrollRect>();
    auto* light = engine::GameObject::Find("Canvas/panleShop/posLight");
    ASSERT_NE(light, nullptr);
    // Scroll position 0 is the left end and must put the first hero at the light's x; position 1
    // is the right end and must do so for the third.
    for (float at : {0.0f, 1.0f}) {
        scroll->SetHorizontalNormalizedPosition(at);
        Step();
        const size_t hero = at == 0 ? 0 : 2;
        EXPECT_NEAR(heroX(hero), ConveyorController::WorldX(light->transform()), 0.05f)
            << "hero " << hero + 1 << " at scroll " << at;
    }
}

// The same widening on a strip built by hand, which allows a last card with stretched anchors and
// a look at the moment before the delay has passed.
TEST_F(HomeTest, OpeningTheHeroesWidensTheStripsEndCards) {
    MenuScreenController& home = LoadHome();
    auto& strip = Make("Content", &Object("Canvas").transform());
    strip.AddComponent<engine::RectTransform>().sizeDelta = {2000, 300};
    std::vector<engine::RectTransform*> cards;
    for (int i = 0; i < 3; ++i) {
        auto& card = Make("Card" + std::to_string(i + 1), &strip.transform())
                         .AddComponent<engine::RectTransform>();
        card.sizeDelta = {300, 300};
        cards.push_back(&card);
    }
    // With these anchors the card spans a tenth of the 2000-wide strip, 200, plus its sizeDelta of
    // 300, making 500. To reach 750 the sizeDelta must become 550; setting it to 750 would give
    // 950.
    cards[2]->anchorMin = {0.9f, 0};  // stretched: the width counts the anchored span
    cards[2]->anchorMax = {1, 1};
    // The handler works on whatever strip the screen holds, so the hand-built one is assigned
    // before the call.
    home.shopStrip = strip.transform();
    home.HeroesButtonlick();
    EXPECT_TRUE(home.isShowPopupPanel);
    Step();
    EXPECT_EQ(cards[0]->sizeDelta.x, 300) << "not before 0.02 s";
    StepSeconds(0.03);
    // size() is checked, not sizeDelta, because the two differ on the stretched card and the width
    // on screen is what has to match.
    EXPECT_FLOAT_EQ(cards[0]->size().x, 750);
    EXPECT_EQ(cards[0]->anchoredPosition(), engine::Vec2(-454, 0));
    EXPECT_FLOAT_EQ(cards[1]->size().x, 300);
    EXPECT_FLOAT_EQ(cards[2]->size().x, 750);
    EXPECT_EQ(Events("button_click").back()["params"]["button_name"], "Characters");
}

}  // namespace
}  // namespace leverleap::testing
