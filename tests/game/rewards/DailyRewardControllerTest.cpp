// The daily-reward calendar: gem and hero days, the multiplier, the claimed days and the
// reports, the calendar that reads the store when shown and at a claim, the whole calendar.

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/profile/StoredKeys.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/rewards/RewardsFixture.h"

namespace leverleap::testing {
namespace {

// A gem day of 50, a hero day, a gem day whose line names a hero, a last gem day.
std::string Calendar(int startDay, int days = 4) {
    // startDay is a zero-based index, while the "day" fields count from 1.
    std::string list;
    const char* lines[] = {
        R"({"day": 1, "dailyRewardType": 0, "dailyRewardDiamond": 50})",
        R"({"day": 2, "dailyRewardType": 1, "dailyRewardHero": 7})",
        R"({"day": 3, "dailyRewardType": 0, "dailyRewardDiamond": 30, "dailyRewardHero": 3})",
        R"({"day": 4, "dailyRewardType": 0, "dailyRewardDiamond": 40})",
    };
    // The four lines repeat when more days are asked for: a fifth entry is the first line again,
    // with "day" 1. In a longer calendar the position, not the "day" field, tells entries apart.
    for (int i = 0; i < days; ++i) list += std::string(i ? "," : "") + lines[i % 4];
    return R"({"dailyRewardCurrentDay": )" + std::to_string(startDay) +
           R"(, "lstEachDayReward": [)" + list + "]}";
}

class DailyRewardControllerTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        UseCalendar(0);
    }
    // Only the content file is replaced, so a test calls this before it wakes the store.
    void UseCalendar(int startDay, int days = 4) {
        content.Write("JSON/DailyReward.json", Calendar(startDay, days));
    }
    /// The panel built and shown (after the store has woken).
    DailyRewardController& Open() {
        DailyRewardController& calendar = BuildDailyRewardPanel(Canvas());
        Step();
        calendar.dailyRewardPanel->SetActive(true);
        Step();
        return calendar;
    }
    // One entry per calendar day: 1 is claimed, 0 can be claimed now, -1 has not opened yet.
    static std::vector<int> Claimed() {
        return GameDataController::dataController->GetDailyRewardClaimed();
    }
    static engine::GameObject* PopupPart(DailyRewardController& c, const char* name) {
        auto* t = c.dailyRewardPopup->transform().Find(std::string("BackGround/") + name);
        return t ? &t->gameObject() : nullptr;
    }
    static std::string PopupText(DailyRewardController& c) {
        engine::GameObject* part = PopupPart(c, "DailyRewardPopupRewardText");
        engine::Text* text = part ? part->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static bool PopupTextShown(DailyRewardController& c) {
        return Shown(PopupPart(c, "DailyRewardPopupRewardText"));
    }
    static std::string PopupImage(DailyRewardController& c) {
        engine::GameObject* part = PopupPart(c, "DailyRewardPopupRewardImage");
        engine::Image* image = part ? part->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "<none>";
    }
    static float PopupImageScale(DailyRewardController& c) {
        engine::GameObject* part = PopupPart(c, "DailyRewardPopupRewardImage");
        return part ? part->transform().localScale().x : -1;
    }
    // The cell's rectangle is in canvas coordinates, to be compared with the scroll view's own.
    static engine::Rect CellRect(DailyRewardController& c, int i) {
        auto* rect = c.dailyRewardBackGround[static_cast<size_t>(i)]
                         ->gameObject()
                         .GetComponent<engine::RectTransform>();
        return rect ? rect->canvasRect() : engine::Rect{};
    }
};

TEST_F(DailyRewardControllerTest, AGemDayPaysItsGemsTimesTheMultiplier) {
    struct Case {
        int multiplier;
        const char* shown;
        int credited;
    } cases[] = {{1, "+50", 50}, {2, "+100", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        // Each case starts from emptied settings and a restart. Otherwise the first case's 50 gems
        // and its claimed first day would carry over, and the second would find nothing to claim.
        engine::SettingsStore::DeleteAll();
        GameDataController& store = RestartAt("2026-12-23T14:05:09");
        store.SetGemDailyReward(c.multiplier);
        DailyRewardController& calendar = Open();
        EXPECT_EQ(calendar.dailyRewardRewardText[0]->text, c.shown);
        EXPECT_EQ(calendar.dailyRewardDayText[0]->text, "1");
        // The panel keeps the multiplier scaled by 100: 1 becomes 100 and 2 becomes 200. The day
        // of 50 gems then shows and credits 50 or 100.
        EXPECT_EQ(calendar.diamondMultiple, c.multiplier * 100);
        ASSERT_TRUE(Shown(calendar.dailyRewardClaimButton[0].get()));
        calendar.dailyRewardClaimButton[0]->Press();
        EXPECT_EQ(Diamond(), c.credited);
        EXPECT_EQ(store.GetDailyLoginGem(), c.credited);
        EXPECT_EQ(PopupText(calendar), std::to_string(c.credited));
        // The image is off for a gem reward; the hero day below expects it on.
        EXPECT_FALSE(calendar.imgBG->IsEnabled());
    }
}

TEST_F(DailyRewardControllerTest, ClaimingTheThirdDayMarksItAndTheCalendarHidesLaterThatDay) {
    UseCalendar(2);
    Wake();
    // With nothing saved, the content's start index seeds the list: the days before index 2 count
    // as claimed, index 2 is open and the rest wait.
    ASSERT_EQ(Claimed(), (std::vector<int>{1, 1, 0, -1}));
    DailyRewardController& calendar = Open();
    EXPECT_FALSE(Shown(calendar.dailyRewardClaimButton[0].get()));
    EXPECT_TRUE(Shown(calendar.dailyRewardDoneText[0].get()));
    EXPECT_TRUE(Shown(calendar.dailyRewardTick[1].get()));
    // A day still to come shows neither the done text nor a claim button.
    EXPECT_FALSE(Shown(calendar.dailyRewardDoneText[3].get()));
    EXPECT_FALSE(Shown(calendar.dailyRewardClaimButton[3].get()));

    calendar.dailyRewardClaimButton[2]->Press();
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 1, 1, -1}));
    EXPECT_EQ(engine::SettingsStore::GetFloat(keys::claim_daily), 1);
    // The claim is stored as a date at midnight, so the time of day, 14:05:09, drops out of later
    // comparisons.
    EXPECT_EQ(GameDataController::dataController->GetDailyRewardOldDay(),
              At("2026-12-23T00:00:00"));
    auto reports = Events("claim_daily_reward");
    ASSERT_EQ(reports.size(), 1u);
    // A gem day names no hero, even when its content line carries a hero id.
    EXPECT_EQ(reports[0], nlohmann::json::parse(
                              R"({"bounty_type": "diamond", "day": 3, "character_name": "",
                                  "gems": 30})"));
    StepSeconds(2.05);
    // When the pop-up's two seconds are up, the whole calendar closes with it, not just the
    // pop-up.
    EXPECT_FALSE(Shown(calendar.dailyRewardPanel.get()));

    // The next home-scene load on the same day: the calendar, shown, closes at once.
    RestartAt("2026-12-23T20:00:00");
    DailyRewardController& again = BuildDailyRewardPanel(Canvas());
    again.dailyRewardPanel->SetActive(true);
    Step();
    EXPECT_FALSE(Shown(again.dailyRewardPanel.get()));
}

// A tap on the reward pop-up closes it and the calendar at once, as its time up would.
TEST_F(DailyRewardControllerTest, ATapOnTheRewardPopUpClosesTheCalendarAtOnce) {
    Wake();
    DailyRewardController& calendar = Open();
    calendar.dailyRewardClaimButton[0]->Press();
    ASSERT_TRUE(Shown(calendar.dailyRewardPopup.get()));
    auto at = engine::EventSystem::ScreenPointOf(*calendar.dailyRewardPopup);
    ASSERT_TRUE(at);
    PointerDown(*at);
    Step();
    PointerUp();
    Step();
    EXPECT_FALSE(Shown(calendar.dailyRewardPopup.get()));
    EXPECT_FALSE(Shown(calendar.dailyRewardPanel.get()));
    // Dismissing the pop-up early leaves the claim in place, because the day was marked at the
    // press.
    EXPECT_EQ(Claimed()[0], 1);
}

TEST_F(DailyRewardControllerTest, AHeroDayGrantsTheHeroCountsItAndTellsTheHeroes) {
    UseCalendar(1);
    GameDataController& store = Wake();
    std::vector<int> cards;
    // The hooks and the listener are in place before the claim, so that each can record the hero
    // id it is handed.
    DailyRewardController::refreshHeroCard = [&cards](int hero) { cards.push_back(hero); };
    DailyRewardController::heroName = [](int hero) {
        return "Hero number " + std::to_string(hero);
    };
    int posted = 0;
    EventDispatcher::Instance().RegisterListener(
        EventID::NotiHeroes,
        EventCallback([&posted](const EventPayload& p) { posted = PayloadInt(p); }));

    // No quest list has been built on this screen.
    ASSERT_FALSE(DailyQuestController::instance);
    DailyRewardController& calendar = Open();
    EXPECT_TRUE(Shown(calendar.dailyRewardHeroReward[1].get()));
    EXPECT_FALSE(Shown(calendar.dailyRewardCoinReward[1].get()));
    EXPECT_EQ(calendar.dailyRewardRewardImage[1]->sprite->name, "Image/hero/7");
    EXPECT_EQ(calendar.dailyRewardBackGround[1]->sprite->name, "UI/DailyReward/Layer 759");

    calendar.DailyRewardClaimButtonClick(1);
    EXPECT_EQ(store.GetIsMine(7), 1);
    // Counting the hero also refreshes a quest list when there is one, and this has to work with
    // none built.
    EXPECT_EQ(store.GetDailyQuestHeroValue(), 1);
    EXPECT_EQ(store.GetCollectedCharacter(), 1);
    EXPECT_EQ(posted, 7);
    EXPECT_EQ(cards, std::vector<int>{7});
    EXPECT_EQ(Diamond(), 0);
    // Index 2 stays at -1: a claim does not open the next day, which waits for the store to wake
    // on a later date.
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 1, -1, -1}));
    EXPECT_TRUE(calendar.imgBG->IsEnabled());
    EXPECT_FALSE(PopupTextShown(calendar));
    EXPECT_EQ(PopupImage(calendar), "Image/hero/7");
    // A hero picture is drawn at half scale in the pop-up.
    EXPECT_FLOAT_EQ(PopupImageScale(calendar), 0.5f);
    auto reports = Events("claim_daily_reward");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["bounty_type"], "hero");
    // Reports number the days from 1, so the claim of index 1 is day 2.
    EXPECT_EQ(reports[0]["day"], 2);
    EXPECT_EQ(reports[0]["character_name"], "Hero number 7");
}

TEST_F(DailyRewardControllerTest, TheCalendarShowsAndPaysWhatTheStoreHoldsNotAnOlderCopy) {
    Wake();
    Open().DailyRewardClaimButtonClick(0);
    ASSERT_EQ(Claimed(), (std::vector<int>{1, -1, -1, -1}));

    // The next day the calendar is built before the store has moved the calendar on.
    engine::SettingsMap saved = engine::SettingsStore::values();
    // The restart is written out because the fixture's Restart ends by waking the store, and here
    // the panel has to be built before that. The settings are copied before the reset and put back
    // after it.
    engine::ResetRuntime();
    for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
    SetClock("2026-12-24T09:00:00");
    auto& canvasObject = Make("Canvas2");
    canvasObject.AddComponent<engine::Canvas>();
    DailyRewardController& calendar = BuildDailyRewardPanel(canvasObject.transform());
    GameDataController::CreateOrWake(scene());
    Step();
    ASSERT_EQ(Claimed(), (std::vector<int>{1, 0, -1, -1})) << "the store moved on";

    // A press on a day that is no longer claimable pays nothing and keeps the store's days.
    calendar.DailyRewardClaimButtonClick(0);
    // Still the 50 gems of the first day: the panel was built before the store moved on, yet the
    // claim goes by the store, where index 0 is already 1.
    EXPECT_EQ(Diamond(), 50);
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 0, -1, -1}));

    calendar.dailyRewardPanel->SetActive(true);
    Step();
    // Showing the panel makes it read the store again. Values kept from when it was built would
    // not have the second day open.
    EXPECT_TRUE(Shown(calendar.dailyRewardClaimButton[1].get()));
    calendar.dailyRewardClaimButton[1]->Press();
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 1, -1, -1}));
}

TEST_F(DailyRewardControllerTest, TheWholeCalendarIsClaimedOneDayAtATimeAndThenStaysDone) {
    // A pointer and not a reference, because every restart makes a new store and this has to be
    // pointed at it.
    GameDataController* store = &Wake();
    // The clock for the restart after each claim. The first claim falls on the fixture's own date,
    // the 23rd, and the last entry leaves a gap of days after the calendar is finished.
    const char* days[] = {"2026-12-24T08:00:00", "2026-12-25T08:00:00", "2026-12-26T08:00:00",
                          "2026-12-27T08:00:00", "2026-12-30T08:00:00"};
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(day);
        DailyRewardController& calendar = Open();
        EXPECT_EQ(calendar.dailyRewardCurrentDay, day);
        // On the last round day + 1 is 4, one past the end of the calendar, and that call must be
        // ignored too.
        calendar.DailyRewardClaimButtonClick(day);
        // A second claim the same day finds nothing claimable.
        calendar.DailyRewardClaimButtonClick(day + 1);
        store = &RestartAt(days[day]);
        EXPECT_EQ(engine::SettingsStore::GetFloat(keys::claim_daily), 0);
    }
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 1, 1, 1}));
    // The current day stops at the last index, 3, and does not run on to 4.
    EXPECT_EQ(store->GetDailyRewardCurrentDay(), 3);
    // The second day gives hero 7 instead of gems, and the third pays its 30 although its line
    // also names a hero.
    EXPECT_EQ(Diamond(), 50 + 30 + 40);
    EXPECT_EQ(store->GetIsMine(7), 1);

    store = &RestartAt(days[4]);
    EXPECT_EQ(Claimed(), (std::vector<int>{1, 1, 1, 1}));
    DailyRewardController& calendar = BuildDailyRewardPanel(Canvas());
    calendar.dailyRewardPanel->SetActive(true);
    Step();
    // Nothing has been claimed on this date, so it is the finished calendar that makes the panel
    // close as soon as it is shown.
    EXPECT_FALSE(Shown(calendar.dailyRewardPanel.get()));
    // The count spans all the restarts: one report per day, and none from the refused second
    // claims.
    EXPECT_EQ(Events("claim_daily_reward").size(), 4u);
}

TEST_F(DailyRewardControllerTest, TheFirstClaimableDayIsScrolledIntoView) {
    // Index 10 of 12 is far enough down that the list has to scroll to reach it.
    UseCalendar(10, 12);
    Wake();
    DailyRewardController& calendar = Open();
    const engine::Rect view = calendar.scrollView->viewRect();
    const engine::Rect cell = CellRect(calendar, 10);
    EXPECT_LT(calendar.scrollView->verticalNormalizedPosition(), 1);
    // Both edges are checked so that the whole cell is in view, not just part of it, with half a
    // unit of slack for rounding.
    EXPECT_GE(cell.yMin(), view.yMin() - 0.5f);
    EXPECT_LE(cell.yMax(), view.yMax() + 0.5f);
}

}  // namespace
}  // namespace leverleap::testing
