// The progress store's wake-up, first frame and key operations on a small content of the
// test's own.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsArray.h"
#include "game/profile/GameManager.h"
#include "game/profile/StoredKeys.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/profile/ProgressFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;
using Ints = std::vector<int>;

// Wakes the progress store over a small content folder and checks what it writes to the settings,
// what it reads back, and how its rules act on later starts. Wake gives a store at the fixture's
// clock, and Restart wakes one at a given time over the settings already stored, so progress
// carries over between them. Tests go through the store's methods, or write the settings directly
// where a method would add to the old value. The clock, the log, the settings and the static hooks
// are shared, so the order of setting them and waking matters.
TEST_F(ProgressTest, AFreshInstallation) {
    GameDataController& store = Wake();
    EXPECT_EQ(GameDataController::dataController.get(), &store);
    EXPECT_EQ(store.GetDiamond(), 0);
    EXPECT_EQ(store.GetIsMine(20), 1);
    EXPECT_EQ(store.GetCharacterChoiced(), 20);
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(SettingsStore::GetInt(keys::IsGameStartForTheFirstTime, -1), 0);
    EXPECT_EQ(store.GetDailyQuestLoginValue(), 1);
    // The content's quest order, which the arrays here follow: login at 0, levels at 1, hero at 2
    // and the locked quest at 3.
    EXPECT_EQ(store.GetDailyQuestValue(), (Ints{1, 2, 0, 3}));
    EXPECT_EQ(store.GetDailyQuestCurrent(), (Ints{0, 1, 0, 0}));
    EXPECT_EQ(store.GetDailyQuestMaxValue(), (Ints{1, 10, 2, 1}));
    EXPECT_EQ(store.GetDailyQuestReward(), (Ints{10, 20, 20, 10}));
    EXPECT_EQ(store.GetDailyQuestLocked(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(store.GetDailyQuestNumber(), 4);
    // The quest day is cut to midnight, while the offline stamp below keeps the time of day.
    EXPECT_EQ(store.GetDailyQuestOldDay(), At("2026-12-23T00:00:00"));
    EXPECT_EQ(SettingsStore::GetString(keys::OfflineRewardOldDay), "2026-12-23T14:05:09");
    // In this array 1 marks a claimed day, 0 the current day still to be claimed, and -1 a day not
    // reached yet.
    EXPECT_EQ(store.GetDailyRewardClaimed(), (Ints{0, -1, -1, -1}));
    EXPECT_EQ(store.GetDailyRewardType(), (Ints{0, 1, 0, 1}));
    // Hero ids go with the days of type 1 above; the diamond days hold 0.
    EXPECT_EQ(store.GetDailyRewardHero(), (Ints{0, 7, 0, 12}));
    EXPECT_EQ(store.GetDailyRewardMaxDay(), 4);
    EXPECT_EQ(store.GetOfflineRewardReward(), 0);

    // Defaults of keys never written.
    EXPECT_TRUE(engine::SettingsArray::GetIntArray("never written").empty());
    EXPECT_EQ(store.GetLevel(), 1);
    EXPECT_EQ(store.GetGemStart(), 1);
    EXPECT_EQ(store.GetTutorialHint(), 0);
    // While no hint value is stored, the answer follows the wave: 0 at first, 1 at wave 2. Once a
    // 0 is stored it wins over the wave.
    store.SetWave(2);
    EXPECT_EQ(store.GetTutorialHint(), 1);
    store.SetTutorialHint(0);
    EXPECT_EQ(store.GetTutorialHint(), 0);
}

TEST_F(ProgressTest, TheLoginDayCountsOncePerNewCalendarDay) {
    struct Case {
        const char* wake;
        int login;
        const char* oldDay;
    };
    // The rows build on each other: each restart finds the login count and old day left by the row
    // before, so they cannot be reordered or run alone.
    const Case cases[] = {
        {"2026-12-23T23:59:00", 1, "2026-12-23T00:00:00"},  // 86340 s: the same day
        {"2026-12-24T00:00:30", 2, "2026-12-24T00:00:00"},  // 86430 s: the next day
        {"2026-12-24T18:00:00", 2, "2026-12-24T00:00:00"},
        {"2026-12-30T09:00:00", 3, "2026-12-30T00:00:00"},  // a week away still counts one
    };
    // Exactly midnight, so that the first row is 86340 s later, just short of a day of 86400 s.
    SetClock("2026-12-23T00:00:00");
    Wake();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wake);
        GameDataController& store = Restart(c.wake);
        EXPECT_EQ(store.GetDailyQuestLoginValue(), c.login);
        EXPECT_EQ(store.GetDailyQuestOldDay(), At(c.oldDay));
        EXPECT_EQ(store.GetIsMine(20), 1);
    }
}

TEST_F(ProgressTest, ALockedQuestStaysAtZeroUntilAHundredLevels) {
    GameDataController* store = &Wake();
    // 99 is the last count that keeps the quest locked and 100 the first that opens it.
    for (int levels : {0, 99, 100}) {
        SCOPED_TRACE(levels);
        Ints value = store->GetDailyQuestValue();
        value[1] = levels;  // the levels-completed counter
        value[3] = 4;
        store->SetDailyQuestValue(value);
        store->SetDailyQuestCurrent({0, 0, 0, 2});
        store = &Restart("2026-12-23T15:00:00");
        // This holds on the restart that unlocks the quest as well: with 100 levels, the 4 and the
        // step 2 stored just above still come back as 0.
        EXPECT_EQ(store->GetDailyQuestValue()[3], 0);
        EXPECT_EQ(store->GetDailyQuestCurrent()[3], 0);
        EXPECT_EQ(store->GetDailyQuestLocked()[3], levels < 100);
    }
    // Unlocked, its progress is its own from then on.
    Ints value = store->GetDailyQuestValue();
    // The same 4 as in the loop, but the lock was already gone before this restart, so it is kept.
    value[3] = 4;
    store->SetDailyQuestValue(value);
    store = &Restart("2026-12-23T16:00:00");
    EXPECT_EQ(store->GetDailyQuestValue()[3], 4);
}

TEST_F(ProgressTest, TheCalendarMovesOnOnlyInsideItself) {
    GameDataController& store = Wake();
    store.SetDailyRewardClaimed({1, 0, -1, -1});
    store.SetDailyRewardCurrentDay(1);
    EXPECT_EQ(store.GetDailyRewardCurrentDay(), 1);
    EXPECT_EQ(store.GetDailyRewardClaimed(), (Ints{1, 0, -1, -1}));
    // The setter moves the day by its argument instead of storing it: 1 + 2 = 3, the last index of
    // a four-day calendar.
    store.SetDailyRewardCurrentDay(2);
    EXPECT_EQ(store.GetDailyRewardCurrentDay(), 3);  // the last day
    const Ints claimed = {1, 1, 1, 1};
    store.SetDailyRewardClaimed(claimed);
    // 3 + 1 would lie outside the calendar, so neither the day nor the claims change.
    store.SetDailyRewardCurrentDay(1);
    EXPECT_EQ(store.GetDailyRewardCurrentDay(), 3);
    EXPECT_EQ(store.GetDailyRewardClaimed(), claimed);
}

TEST_F(ProgressTest, TheCalendarRuleAdvancesOneDayAfterAClaim) {
    SetClock("2026-12-21T10:00:00");  // a Monday
    GameDataController* store = &Wake();
    EXPECT_EQ(store->GetDailyRewardCurrentDay(), 0);  // before any claim nothing moves
    // Monday's day is claimed.
    store->SetDailyRewardClaimed({1, -1, -1, -1});
    store->SetDailyRewardOldDay(At("2026-12-21T00:00:00"));
    // This flag is what lets the calendar move. A restart on the same day leaves it at 1; a
    // restart on a later day uses it up.
    SettingsStore::SetFloat(keys::claim_daily, 1);
    store = &Restart("2026-12-21T22:00:00");
    EXPECT_EQ(store->GetDailyRewardCurrentDay(), 0);
    EXPECT_EQ(SettingsStore::GetFloat(keys::claim_daily), 1);
    // Three days have passed, yet the calendar goes from day 0 to day 1 only. The flag drops to 0
    // and the new day's mark turns from -1 to 0.
    store = &Restart("2026-12-24T08:00:00");  // Thursday
    EXPECT_EQ(SettingsStore::GetFloat(keys::claim_daily), 0);
    EXPECT_EQ(store->GetDailyRewardCurrentDay(), 1);
    EXPECT_EQ(store->GetDailyRewardClaimed(), (Ints{1, 0, -1, -1}));
    // Day 1 not claimed: it stays current, however many days pass.
    store = &Restart("2026-12-28T08:00:00");
    EXPECT_EQ(store->GetDailyRewardCurrentDay(), 1);
}

TEST_F(ProgressTest, OfflineAccrual) {
    struct Case {
        const char* name;
        double awaySeconds;
        int64_t blockSeconds;
        int64_t gemsPerBlock;
        int pending;
    };
    // Pending gems are whole blocks times gems per block, at most 720. 599 s / 120 gives 4; 108000
    // s / 120 gives 900, cut to 720. A block length of 0 must give 0 and not divide. A clock moved
    // back gives -3600 / 120 = -30, as there is no floor at zero. The last row is 2592000 blocks
    // times 2000000 gems, which needs 64-bit arithmetic before the cap.
    const Case cases[] = {
        {"9:59 with the defaults", 599, 120, 1, 4},
        {"30 hours, capped", 30 * 3600, 120, 1, 720},
        {"a block length of 0", 3600, 0, 1, 0},
        {"the clock moved back an hour", -3600, 120, 1, -30},
        {"blocks times gems past 32 bits, capped", 30 * 86400, 1, 2000000, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The remote configuration's defaults, two of them changed.
        std::map<std::string, engine::ConfigDefault> defaults(TuloRemoteConfig::Defaults().begin(),
                                                              TuloRemoteConfig::Defaults().end());
        defaults["offline_reward_time_block_secs"] = c.blockSeconds;
        defaults["offline_reward_gems_per_block"] = c.gemsPerBlock;
        auto install = [&] {
            engine::Services::remoteConfig().SetDefaults(defaults);
            TuloRemoteConfig::isInit = true;
        };
        install();
        GameDataController& store = Wake();
        SetClock("2026-12-23T14:05:09");  // on the second: stamps are stored to the second
        // A negative time away puts the stamp in the future, which is how the row with the clock
        // moved back is made.
        store.SetOfflineRewardOldDay(engine::Clock::Now().AddSeconds(-c.awaySeconds));
        store.SetOfflineRewardReward(99);  // replaced, not added to
        store.CheckOfflineRewardTime();
        EXPECT_EQ(store.GetOfflineRewardReward(), c.pending);
        // The seconds are kept raw, without the cap and with their sign: 108000 for the 30 hours
        // and -3600 for the hour back.
        EXPECT_EQ(store.offlineSeconds, static_cast<int64_t>(c.awaySeconds));
        Restart("2026-12-23T14:05:09");
        install();
    }
}

TEST_F(ProgressTest, PerIdKeysKeepTheirIdsApart) {
    GameDataController& store = Wake();
    // 7 and 17 end in the same digit, so ids that ran together in the key would show here.
    store.SetIsMine(7, 1);
    EXPECT_EQ(SettingsStore::GetInt(keys::PerHero(keys::IS_MINE, 7)), 1);
    // Reading hero 17 must give 0 because nothing is stored for it, not because hero 7's value was
    // found.
    EXPECT_FALSE(SettingsStore::HasKey(keys::PerHero(keys::IS_MINE, 17)));
    EXPECT_EQ(store.GetIsMine(17), 0);
    store.SetIsMine(17, 1);
    store.SetIsMine(7, 0);
    EXPECT_EQ(store.GetIsMine(17), 1);
    EXPECT_EQ(store.GetIsMine(7), 0);
    store.SetCountViewAdsToBuyCharacter(3, 2);
    store.SetNewCharacter(3, 1);
    EXPECT_EQ(SettingsStore::GetInt(keys::PerHero(keys::COUNT_VIEWADSCHARACTER, 3)), 2);
    EXPECT_EQ(SettingsStore::GetInt(keys::PerHero(keys::new_player, 3)), 1);
}

TEST_F(ProgressTest, SettersThatAddAndSettersThatStore) {
    GameDataController& store = Wake();
    store.AddGems(5);
    store.AddGems(7);
    EXPECT_EQ(store.GetDiamond(), 12);
    store.SetGem(3);
    EXPECT_EQ(store.GetDiamond(), 3);
    // These methods add to the stored value, even those named Set: level and background both go up
    // from 1, to 2 and 3, two deaths of 1 make 2, and 30 + 20 makes 50. SetGem above is the one
    // that replaces.
    store.IncreaseLevel(1);
    store.AddIdBg(2);
    store.SetDieCount(1);
    store.SetDieCount(1);
    store.SetQuestGem(30);
    store.SetQuestGem(20);
    EXPECT_EQ(store.GetLevel(), 2);
    EXPECT_EQ(store.GetIdBg(), 3);
    EXPECT_EQ(store.GetDieCount(), 2);
    EXPECT_EQ(store.GetQuestGem(), 50);
    // Both coordinates are exact in binary floating point, so the value read back can be compared
    // for equality.
    store.SetPlayerRevivePos({1.25f, -3});
    store.SetIsRevived(true);
    EXPECT_EQ(store.GetPlayerRevivePos(), (engine::Vec2{1.25f, -3}));
    EXPECT_TRUE(store.GetIsRevived());
}

// Totals at the ends of 32 bits stay there: paid more, a full balance never turns negative,
// and a spend from the bottom never wraps to the top.
TEST_F(ProgressTest, CountersStopAtTheEndsOf32Bits) {
    GameDataController& store = Wake();
    constexpr int kTop = std::numeric_limits<int32_t>::max();
    constexpr int kBottom = std::numeric_limits<int32_t>::min();
    store.SetGem(kTop);
    store.AddGems(720);
    EXPECT_EQ(store.GetDiamond(), kTop);
    // Spending after the stop counts from the top itself; the 720 gems that did not fit are not
    // remembered.
    store.AddGems(-20);
    EXPECT_EQ(store.GetDiamond(), kTop - 20) << "still a balance one can spend from";
    // 5 above the bottom, less 30, would pass the end by 25 and must stop there.
    store.SetGem(kBottom + 5);
    store.AddGems(-30);
    EXPECT_EQ(store.GetDiamond(), kBottom);
    // The totals here are written straight into the settings because the store's own methods add
    // to what is there. One below the top plus 720 must end at the top.
    SettingsStore::SetInt(keys::OFFLINE_REWARD_GEM, kTop - 1);
    store.SetOfflineRewardGem(720);
    EXPECT_EQ(store.GetOfflineRewardGem(), kTop);
    SettingsStore::SetInt(keys::Level, kTop);
    store.IncreaseLevel(1);
    EXPECT_EQ(store.GetLevel(), kTop);
    SettingsStore::SetInt(keys::bgId, kTop);
    store.AddIdBg(1);
    EXPECT_EQ(store.GetIdBg(), kTop);
    store.SetDailyQuestValue({kTop, kTop, kTop, kTop});
    store.SetDailyQuestPointValue(1);
    EXPECT_EQ(store.GetDailyQuestPointValue(), kTop);
}

// The clock moved back and the offline clock restarted (a claim, a trip to the background):
// it counts from the latest time the game had seen, so the time between is not paid twice.
TEST_F(ProgressTest, TheOfflineClockNeverRestartsBeforeTheLatestTimeSeen) {
    GameDataController& store = Wake();  // 2026-12-23T14:05:09
    SetClock("2026-12-24T14:05:09");
    store.RestartOfflineClock();
    EXPECT_EQ(SettingsStore::GetString(keys::LatestClockSeen), "2026-12-24T14:05:09");
    SetClock("2026-12-23T14:05:09");
    store.RestartOfflineClock();
    // The stamp takes the later of the present clock and the latest time seen. The clock says the
    // 23rd and the latest is the 24th, so both keys stay on the 24th.
    EXPECT_EQ(SettingsStore::GetString(keys::OfflineRewardOldDay), "2026-12-24T14:05:09");
    EXPECT_EQ(SettingsStore::GetString(keys::LatestClockSeen), "2026-12-24T14:05:09");
    SetClock("2026-12-24T16:05:09");
    store.RestartOfflineClock();  // forward past it: from now, as always
    EXPECT_EQ(SettingsStore::GetString(keys::OfflineRewardOldDay), "2026-12-24T16:05:09");
}

// Content that cannot be read (an empty quest file, a calendar that is not JSON) rebuilds
// nothing: the stored progress stays as it is, and the good content later finds it.
TEST_F(ProgressTest, ContentThatCannotBeReadLeavesTheStoredProgressAsItIs) {
    ExpectErrors();
    GameDataController& store = Wake();
    store.SetDailyQuestValue({1, 3, 0, 0});
    store.SetDailyQuestCurrent({0, 1, 0, 0});
    const auto before = SettingsStore::ToJson();
    // Both good texts are kept so that they can be put back after the broken start.
    const std::string quests = *engine::ReadTextFile(content / "JSON/Achievement.json");
    const std::string calendar = *engine::ReadTextFile(content / "JSON/DailyReward.json");
    content.Write("JSON/Achievement.json", "");
    content.Write("JSON/DailyReward.json", "{\"lstEachDayReward\": [");
    GameDataController& broken = Restart("2026-12-23T18:00:00");
    EXPECT_FALSE(broken.dataAchievementNew.loaded);
    // Writing back what was just read must not shorten or clear the stored array, even though no
    // quests are loaded.
    broken.SetDailyQuestCurrent(broken.GetDailyQuestCurrent());  // a quest panel saving
    // Compared key by key, because the restart comes at a later time and other keys, such as time
    // stamps, may rightly differ.
    for (const char* key : {keys::DailyQuestValue, keys::DailyQuestDone, keys::DailyQuestMaxValue,
                            keys::DailyQuestTitle, keys::DailyQuestNumber, keys::DailyRewardClaimed,
                            keys::DailyRewardType, keys::DailyRewardMaxDay})
        EXPECT_EQ(SettingsStore::ToJson()[key], before[key]) << key;
    content.Write("JSON/Achievement.json", quests);
    content.Write("JSON/DailyReward.json", calendar);
    // With the good files back, the quest values stored before the broken start must fit their
    // quests again.
    Restart("2026-12-23T19:00:00");
    EXPECT_EQ(GameDataController::dataController->GetDailyQuestValue(), (Ints{1, 3, 0, 0}));
}

TEST_F(ProgressTest, QuestCountersLandOnTheirOwnQuestOrNowhere) {
    GameDataController& store = Wake();
    store.SetDailyQuestPointValue(2);
    store.SetDailyQuestHeroValue(1);
    store.SetDailyQuestLoginValue(1);
    // No quest counts deaths: the death goes nowhere, not onto the login quest.
    store.SetDailyQuestDieValue(5);
    // Points go to index 1 (2 + 2 = 4), the hero to index 2 (0 + 1) and the login to index 0 (1 +
    // 1). The locked quest keeps its 3, and the five deaths appear nowhere.
    EXPECT_EQ(store.GetDailyQuestValue(), (Ints{2, 4, 1, 3}));
    EXPECT_EQ(store.GetDailyQuestDieValue(), 0);
    EXPECT_EQ(store.GetDailyQuestLoginValue(), 2);
}

TEST_F(ProgressTest, TheQuestPanelRefreshesAfterTheHeroCountIsStored) {
    GameDataController& store = Wake();
    int seen = -1;
    // The hook reads the count back from the store, so seeing 1 proves that it was stored before
    // the hook ran; -1 would mean no call. The hook is static and refers to this test's locals, so
    // it must not outlive them.
    GameDataController::refreshDailyQuestPanel = [&] { seen = store.GetDailyQuestHeroValue(); };
    store.SetDailyQuestHeroValue(1);
    EXPECT_EQ(seen, 1);
    GameDataController::refreshDailyQuestPanel = nullptr;  // no panel: the count still goes in
    store.SetDailyQuestHeroValue(1);
    EXPECT_EQ(store.GetDailyQuestHeroValue(), 2);
}

TEST_F(ProgressTest, StoredArraysShorterThanTheContentReadAsFirstRunValues) {
    GameDataController* store = &Wake();
    // A profile from before the content had its last quests and days.
    store->SetDailyQuestValue({5});
    store->SetDailyQuestCurrent({2});
    engine::SettingsArray::SetBoolArray(keys::DailyQuestLocked, {false});
    // Set through the settings because the store's setter would add to the current day.
    SettingsStore::SetInt(keys::DailyRewardCurrentDay, 1);
    store->SetDailyRewardClaimed({1, 0});
    store = &Restart("2026-12-23T15:00:00");
    // The stored 5 is kept and the missing places take first-run values: 2 for levels and 0 for
    // the hero. The locked quest would start at 3 but is held at 0 on a restart.
    EXPECT_EQ(store->GetDailyQuestValue(), (Ints{5, 2, 0, 0}));  // the locked one reads 0
    EXPECT_EQ(store->GetDailyQuestCurrent(), (Ints{2, 1, 0, 0}));
    EXPECT_EQ(store->GetDailyQuestLocked(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(store->GetDailyRewardClaimed(), (Ints{1, 0, -1, -1}));
    store->SetDailyRewardClaimed({1, 1});
    store->SetDailyRewardCurrentDay(1);
    // The day moves from 1 to 2, and the stored pair grows just far enough to mark day 2 as
    // current. Day 3 gets no entry yet, hence three values and not four.
    EXPECT_EQ(store->GetDailyRewardClaimed(), (Ints{1, 1, 0}));
}

TEST_F(ProgressTest, AStoredDateTimeThatDoesNotParseReadsAsNowWithAWarning) {
    GameDataController& store = Wake();
    SettingsStore::SetString(keys::OfflineRewardOldDay, "23/12/2026 14:05");
    // Cleared after the bad text is stored, so the one warning counted belongs to the read that
    // follows.
    log.Clear();
    EXPECT_EQ(store.GetOfflineRewardOldDay(), engine::Clock::Now());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, keys::OfflineRewardOldDay));
    // Since the unreadable stamp reads as now, no time has passed and no gems are due.
    store.CheckOfflineRewardTime();
    EXPECT_EQ(store.GetOfflineRewardReward(), 0);
}

TEST_F(ProgressTest, StartUpPopUpsComeOncePerProcessAfterTheRules) {
    std::vector<std::pair<std::string, double>> shown;
    int pendingSeen = -1;
    // The hooks are in place before the first wake-up, so a pop-up from either wake-up would be
    // recorded.
    GameDataController::offlineRewardButtonClick = [&] {
        shown.push_back({"offline", engine::Time::time});
        pendingSeen = GameDataController::dataController->GetOfflineRewardReward();
    };
    GameDataController::dailyRewardButtonClick = [&] {
        shown.push_back({"daily", engine::Time::time});
    };
    GameDataController& store = Wake();
    // 600 s away at 120 s per block makes the 5 gems that the offline pop-up must already find.
    store.SetOfflineRewardOldDay(engine::Clock::Now().AddSeconds(-600));
    store.WakeUp();  // as a return to the home screen does
    StepSeconds(0.1);
    // Two wake-ups have run by now, and each pop-up must still have come exactly once.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "offline");
    EXPECT_EQ(shown[1].first, "daily");
    // Both may open on the same frame, so the times need only not run backwards.
    EXPECT_LE(shown[0].second, shown[1].second);
    EXPECT_EQ(pendingSeen, 5);  // computed on the first frame of the second wake-up
    EXPECT_FALSE(store.GetOfflineRewardIsClaimed());
}

TEST_F(ProgressTest, LeavingTheForegroundRestartsTheOfflineClockOnceClaimed) {
    GameDataController& store = Wake();
    const std::string stamp = SettingsStore::GetString(keys::OfflineRewardOldDay);
    engine::Application::QueuePause(true);
    StepSeconds(0.5);
    EXPECT_EQ(SettingsStore::GetString(keys::OfflineRewardOldDay), stamp);  // not claimed
    engine::Application::QueuePause(false);
    // The claimed flag decides whether leaving restarts the clock. The same exit that kept the
    // stamp above must now replace it.
    store.SetOfflineRewardIsClaimed(true);
    // Stamps are stored to the whole second, so two seconds guarantee a strictly later one. Losing
    // the fraction is also why it is compared as at most now.
    StepSeconds(2);
    engine::Application::QueueFocus(false);
    Step();
    EXPECT_GT(store.GetOfflineRewardOldDay(), At(stamp.c_str()));
    EXPECT_LE(store.GetOfflineRewardOldDay(), engine::Clock::Now());
}

TEST_F(ProgressTest, OneStoreObjectAcrossHomeSceneLoadsEachWakingIt) {
    RegisterGameScenes();
    engine::SceneManager::LoadSceneNow(kMainScreen);
    Step();
    // LoadScene is carried out by the following step, unlike LoadSceneNow above, so a step must
    // come before the level counts as loaded.
    engine::SceneManager::LoadScene(kGamePlayScreen);
    Step();
    SetClock("2026-12-24T09:00:00");  // past midnight, then home again
    engine::SceneManager::LoadScene(kMainScreen);
    Step(2);
    int stores = 0;
    // Counts over all loaded scenes, so a second store brought in by the repeated home load would
    // be found wherever it was put.
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (auto& o : s->objects()) stores += o->GetComponent<GameDataController>() != nullptr;
    EXPECT_EQ(stores, 1);
    // A count of 2 shows that the store woke again on the second home load: the day had changed
    // since the first.
    EXPECT_EQ(GameDataController::dataController->GetDailyQuestLoginValue(), 2);
}

TEST_F(ProgressTest, DeleteStartsTheProfileAgain) {
    RegisterGameScenes();
    engine::SceneManager::LoadSceneNow(kMainScreen);
    Step();
    GameDataController& store = *GameDataController::dataController;
    store.AddGems(50);
    store.SetIsMine(3, 1);
    store.Delete();
    // The store reference stays in use after the delete, so the object has to survive it while its
    // values start again.
    Step(2);
    EXPECT_EQ(store.GetDiamond(), 0);
    EXPECT_EQ(store.GetIsMine(3), 0);
    // The starting hero is owned again and the bought hero 3 is not, so the first-run values were
    // written anew and not just erased.
    EXPECT_EQ(store.GetIsMine(20), 1);
    EXPECT_EQ(SettingsStore::GetInt(keys::IsGameStartForTheFirstTime, -1), 0);
    EXPECT_EQ(store.GetDailyQuestLoginValue(), 1);
}

TEST_F(ProgressTest, TheOlderManagerKeepsItsOwnGemsAndSilencesTheLog) {
    GameDataController& store = Wake();
    auto& first = Make("GameManager").AddComponent<GameManager>();
    // The first manager stays the instance; a second one must not take its place.
    auto& second = Make("GameManager 2").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), &first);
    EXPECT_NE(GameManager::instance.get(), &second);
    EXPECT_FALSE(engine::Log::logEnabled);
    // Both have a GetDiamond, but over separate balances: the manager's 9 must not reach the
    // store's gems.
    first.SetDiamond(9);
    EXPECT_EQ(first.GetDiamond(), 9);
    EXPECT_EQ(store.GetDiamond(), 0);
}

}  // namespace
}  // namespace leverleap::testing
