// The quest list: progress, claim buttons and the badge, what a claim pays and reports, the
// titles' plurals, and a list that reads the store again at a claim.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/language/PluralFormatProvider.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/rewards/RewardsFixture.h"

namespace leverleap::testing {
namespace {

// Login days (a first run counts 1), levels, heroes, and a locked quest counting deaths.
constexpr const char* kQuestContent = R"({"lstAchievement": [
    {"type": 0, "dailyQuestTitle": "Login {0:day;days}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 2, "dailyQuestReward": 10},
        {"dailyQuestMaxValue": 7, "dailyQuestReward": 50}]},
    {"type": 1, "dailyQuestTitle": "Pass {0:level;levels}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 5, "dailyQuestReward": 10},
        {"dailyQuestMaxValue": 10, "dailyQuestReward": 20}]},
    {"type": 3, "dailyQuestTitle": "Collect {0:hero;heroes}", "lstAchievementStep": [
        {"dailyQuestMaxValue": 2, "dailyQuestReward": 25}]},
    {"type": 2, "dailyQuestTitle": "Fall {0:time;times}", "isLocked": true,
     "lstAchievementStep": [{"dailyQuestMaxValue": 10, "dailyQuestReward": 5}]}]})";

// These are positions in kQuestContent, not its "type" values, and the two differ: the hero quest
// has type 3 but sits at index 2, and the locked quest has type 2 but sits at index 3. Reordering
// the JSON means changing these as well.
constexpr int kLevels = 1;
constexpr int kHeroes = 2;
constexpr int kLocked = 3;

class DailyQuestControllerTest : public RewardsTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the quest content written after it is what the store
        // finds when Open wakes it.
        RewardsTest::SetUp();
        content.Write("JSON/Achievement.json", kQuestContent);
    }
    /// The store, then the panel built and shown.
    DailyQuestController& Open() {
        // The order matters: the store is awake and has run a frame before the list is built, and
        // the list gets a frame of its own before it is shown.
        Wake();
        DailyQuestController& quests = BuildDailyQuestPanel(Canvas());
        Step();
        quests.dailyQuestPanel->SetActive(true);
        Step();
        return quests;
    }
    /// Hidden and shown again, as the home screen's quest button does.
    void Reopen(DailyQuestController& quests) {
        quests.dailyQuestPanel->SetActive(false);
        Step();
        quests.dailyQuestPanel->SetActive(true);
        Step();
    }
    // Reads the label's text whether or not it is visible. "Done!" is read this way while the
    // progress object is hidden, so tests that care about visibility ask ProgressShown as well.
    static std::string ProgressText(DailyQuestController& q, int i) {
        return q.dailyQuestProgressText[static_cast<size_t>(i)]->text;
    }
    static bool ClaimShown(DailyQuestController& q, int i) {
        return Shown(q.dailyQuestclaimButton[static_cast<size_t>(i)].get());
    }
    static std::string PopupText(DailyQuestController& q) {
        engine::Transform* label =
            q.dailyQuestPopupRewardPanel->transform().Find("BackGround/DailyQuestPopupRewardText");
        engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static bool ProgressShown(DailyQuestController& q, int i) {
        return Shown(q.progress[static_cast<size_t>(i)].get());
    }
};

// Only 1 takes the form before the semicolon, so 0 gives "0 levels". With a single form, as in
// {0:round}, that form serves any number. A placeholder with an index other than 0, or one without
// its closing brace, stays in the title as written.
TEST(PluralFormatProvider, TitlesTakeTheSingularOnlyForOne) {
    struct Case {
        const char* title;
        int target;
        const char* expected;
    } cases[] = {
        {"Login {0:day;days}", 1, "Login 1 day"},
        {"Login {0:day;days}", 7, "Login 7 days"},
        {"Pass {0:level;levels}", 0, "Pass 0 levels"},
        {"Reach {0}", 12, "Reach 12"},
        {"Win {0:round}", 3, "Win 3 round"},
        {"{0:hero;heroes} to collect", 1, "1 hero to collect"},
        {"Odd {1:a;b} and {0:x;y}", 2, "Odd {1:a;b} and 2 y"},
        {"Open {0:day;days", 2, "Open {0:day;days"},
        {"No placeholder", 4, "No placeholder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralFormatProvider::FormatTitle(c.title, c.target), c.expected) << c.title;
    const PluralFormatProvider provider;
    EXPECT_EQ(provider.GetFormat("anything"), &provider);
    // Format takes only the part after the colon, without braces or index, and puts the number in
    // front of the chosen form itself.
    EXPECT_EQ(provider.Format("day;days", 1, &provider), "1 day");
}

TEST_F(DailyQuestControllerTest, AQuestShowsItsProgressUntilTheTargetThenTheClaimAndTheBadge) {
    DailyQuestController& quests = Open();
    GameDataController& store = *GameDataController::dataController;
    ASSERT_EQ(quests.questNumber, 4);
    // Title and reward come from the step in progress: at step 0 the target is 5 and the reward
    // 10.
    EXPECT_EQ(quests.dailyQuestTitleText[kLevels]->text, "Pass 5 levels");
    EXPECT_EQ(quests.dailyQuestRewardText[kLevels]->text, "+10");
    EXPECT_EQ(quests.dailyQuestTitleText[0]->text, "Login 2 days");
    EXPECT_EQ(ProgressText(quests, 0), "1/2");
    EXPECT_TRUE(Shown(quests.dailyQuestLockedPanel[kLocked].get()));
    EXPECT_FALSE(Shown(quests.dailyQuestLockedPanel[kLevels].get()));

    store.SetDailyQuestPointValue(3);
    Reopen(quests);
    EXPECT_EQ(ProgressText(quests, kLevels), "3/5");
    EXPECT_TRUE(ProgressShown(quests, kLevels));
    EXPECT_FALSE(ClaimShown(quests, kLevels));
    // No badge yet, because no quest has reached its target: logins stand at 1 of 2, levels at 3
    // of 5 and heroes at 0 of 2.
    EXPECT_FALSE(Shown(quests.noti.get()));

    // The setter adds to the counter instead of replacing it: 3 + 2 = 5. Meeting the target
    // exactly is enough to swap the progress for the claim button.
    store.SetDailyQuestPointValue(2);
    Reopen(quests);
    EXPECT_TRUE(ClaimShown(quests, kLevels));
    EXPECT_FALSE(ProgressShown(quests, kLevels));
    EXPECT_TRUE(Shown(quests.noti.get()));
    EXPECT_EQ(quests.dailyQuestclaimButton[kLevels]->gameObject().name, "DailyQuestClaimButton 1");
}

TEST_F(DailyQuestControllerTest, AClaimPaysAndReportsTheClaimedStepThenTheLastStepIsDone) {
    DailyQuestController& quests = Open();
    GameDataController& store = *GameDataController::dataController;
    // 12 is past both targets, 5 and 10, so the two steps can be claimed one after the other
    // without touching the counter again.
    store.SetDailyQuestPointValue(12);
    Reopen(quests);

    quests.dailyQuestclaimButton[kLevels]->Press();
    EXPECT_EQ(Diamond(), 10);
    EXPECT_EQ(store.GetQuestGem(), 10);
    // The stored value is the index of the step now in progress, so claiming step 0 leaves 1 and
    // the title moves on to the target of 10.
    EXPECT_EQ(store.GetDailyQuestCurrent()[kLevels], 1);
    EXPECT_EQ(quests.dailyQuestTitleText[kLevels]->text, "Pass 10 levels");
    EXPECT_TRUE(Shown(quests.dailyQuestPopupRewardPanel.get()));
    EXPECT_EQ(PopupText(quests), "10");
    // The counter keeps running: 12 has reached the next target too.
    EXPECT_TRUE(ClaimShown(quests, kLevels));

    quests.dailyQuestclaimButton[kLevels]->Press();
    EXPECT_EQ(Diamond(), 30);
    EXPECT_EQ(store.GetQuestGem(), 30);
    // With no step left the row shows neither progress nor claim button, and the badge goes out
    // since nothing else is claimable.
    EXPECT_EQ(ProgressText(quests, kLevels), "Done!");
    EXPECT_FALSE(ProgressShown(quests, kLevels));
    EXPECT_FALSE(ClaimShown(quests, kLevels));
    EXPECT_FALSE(Shown(quests.noti.get()));

    auto reports = Events("finish_achievement");
    ASSERT_EQ(reports.size(), 2u);
    // The report carries the title with its placeholder unfilled, and its quantity is the target
    // of the claimed step (5), not the counter (12). It must be built from the step before the
    // quest moves on.
    EXPECT_EQ(reports[0], nlohmann::json::parse(
                              R"({"achievement_title": "Pass {0:level;levels}", "gems": 10,
                                  "quantity": 5})"));
    EXPECT_EQ(reports[1]["gems"], 20);
    EXPECT_EQ(reports[1]["quantity"], 10);
    EXPECT_EQ(Events("button_click").size(), 2u);

    StepSeconds(2.05);
    EXPECT_FALSE(Shown(quests.dailyQuestPopupRewardPanel.get()));
}

// The reward pop-up covers the list; a tap anywhere on it dismisses it at once, and the
// timer of an earlier pop-up does not cut a later one short.
TEST_F(DailyQuestControllerTest, ATapDismissesTheRewardPopUpAndEachPopUpGetsItsTwoSeconds) {
    DailyQuestController& quests = Open();
    GameDataController::dataController->SetDailyQuestPointValue(12);
    Reopen(quests);
    engine::GameObject& popup = *quests.dailyQuestPopupRewardPanel;
    // Taps go through screen coordinates rather than Press, so whatever lies on top receives them.
    // That is how the test notices a pop-up still covering the list. The ASSERT inside leaves only
    // this lambda, not the test.
    auto tapOn = [&](engine::GameObject& target) {
        auto at = engine::EventSystem::ScreenPointOf(target);
        ASSERT_TRUE(at);
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    };

    quests.dailyQuestclaimButton[kLevels]->Press();
    ASSERT_TRUE(Shown(&popup));
    StepSeconds(1.0);
    tapOn(popup.transform().Find("BackGround")->gameObject());
    EXPECT_FALSE(Shown(&popup)) << "a tap on the pop-up's card left it up";

    // The second step is claimable too: the list is reachable again.
    tapOn(quests.dailyQuestclaimButton[kLevels]->gameObject());
    ASSERT_TRUE(Shown(&popup)) << "the claim button could not be tapped";
    StepSeconds(1.5);  // the first pop-up's two seconds are up by now
    EXPECT_TRUE(Shown(&popup)) << "the first pop-up's timer hid the second";
    // The second pop-up has now had 1.5 + 0.6 = 2.1 seconds, just past its own two.
    StepSeconds(0.6);
    EXPECT_FALSE(Shown(&popup));
}

TEST_F(DailyQuestControllerTest, TheBadgeStaysWhileAnotherQuestIsClaimable) {
    DailyQuestController& quests = Open();
    GameDataController& store = *GameDataController::dataController;
    // Each quest gets exactly one claimable step: 5 levels meet the first target but not 10, and 2
    // heroes meet that quest's only target.
    store.SetDailyQuestPointValue(5);
    store.SetDailyQuestHeroValue(2);
    Reopen(quests);
    ASSERT_TRUE(ClaimShown(quests, kLevels));
    ASSERT_TRUE(ClaimShown(quests, kHeroes));

    quests.DailyQuestClaimButtonClick(kLevels);
    // The badge depends on all the quests, not just the one claimed: heroes are still waiting
    // here.
    EXPECT_TRUE(Shown(quests.noti.get()));
    quests.DailyQuestClaimButtonClick(kHeroes);
    EXPECT_EQ(ProgressText(quests, kHeroes), "Done!");
    EXPECT_FALSE(Shown(quests.noti.get()));
    // 10 for the level step plus 25 for the heroes.
    EXPECT_EQ(Diamond(), 35);
}

TEST_F(DailyQuestControllerTest, AClaimReadsTheStoreAndPaysOnlyAStepReachedAndNotClaimed) {
    DailyQuestController& quests = Open();
    GameDataController& store = *GameDataController::dataController;
    // Counted after the list copied the store (a level finished meanwhile).
    store.SetDailyQuestPointValue(5);
    // There is no Reopen before this call, so the claim can succeed only by going back to the
    // store's count of 5.
    quests.DailyQuestClaimButtonClick(kLevels);
    EXPECT_EQ(Diamond(), 10);
    EXPECT_EQ(store.GetDailyQuestCurrent()[kLevels], 1);

    // Levels are now on the step of 10 with a count of 5, and heroes and the locked quest have
    // counted nothing. The numbers -1, 4 and 99 lie outside the four quests and must be turned
    // away before they are used as an index.
    for (int number : {kLevels, kHeroes, kLocked, -1, 4, 99})
        quests.DailyQuestClaimButtonClick(number);
    EXPECT_EQ(Diamond(), 10) << "no step reached: nothing is paid";
    EXPECT_EQ(store.GetDailyQuestCurrent(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Events("finish_achievement").size(), 1u);
}

TEST_F(DailyQuestControllerTest, AHeroCollectedShowsInTheBuiltListAtOnce) {
    DailyQuestController& quests = Open();
    EXPECT_EQ(ProgressText(quests, kHeroes), "0/2");
    // Unlike the level counter, which needs a Reopen in the tests above, a hero count reaches a
    // built list straight away.
    GameDataController::dataController->SetDailyQuestHeroValue(2);
    EXPECT_TRUE(ClaimShown(quests, kHeroes));
    EXPECT_TRUE(Shown(quests.noti.get()));

    // Once the list is gone the store no longer reaches for it.
    engine::Destroy(quests.gameObject());
    Step();
    // The hook is static and outlives the list, so it has to be empty once the list is destroyed.
    // Otherwise the next hero counted would call into an object that is gone. The count itself
    // goes on without a list: 2 + 1 = 3.
    EXPECT_FALSE(GameDataController::refreshDailyQuestPanel);
    GameDataController::dataController->SetDailyQuestHeroValue(1);
    EXPECT_EQ(GameDataController::dataController->GetDailyQuestHeroValue(), 3);
}

TEST_F(DailyQuestControllerTest, TheBackKeyClosesTheListOnlyWhileItIsShown) {
    DailyQuestController& quests = Open();
    quests.dailyQuestPanel->SetActive(false);
    // The key is pressed and released with a frame for each, so that the press further down counts
    // as a new one and not as a key still held.
    Key(engine::KeyCode::Escape, true);
    Step();
    Key(engine::KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Events("button_click").empty());

    quests.dailyQuestPanel->SetActive(true);
    Step();
    Key(engine::KeyCode::Escape, true);
    Step();
    EXPECT_FALSE(Shown(quests.dailyQuestPanel.get()));
    auto clicks = Events("button_click");
    // One report in total, so the press made while the list was hidden left nothing to be handled
    // later.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0],
              nlohmann::json::parse(R"({"button_name": "Close", "screen_name": "DailyQuest"})"));
}

}  // namespace
}  // namespace leverleap::testing
