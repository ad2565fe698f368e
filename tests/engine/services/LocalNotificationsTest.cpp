// The local-notification plugin's schedule, kept in the profile folder.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::DateTime;
using engine::LocalNotifications;

// Checks when a reminder falls due and how its stored schedule survives reopening, damage and a
// lacking folder. Each test sets the clock or the data path, calls the static service, then loads
// the schedule back from disk to judge it. Times of day and delays are given in milliseconds,
// hence the factor of 1000.
constexpr int64_t kHour = 3600 * 1000;

class LocalNotificationsTest : public HeadlessTest {
protected:
    // The service is static and finds its file through this path, so it must point at the test's
    // own folder before any call.
    void SetUp() override { engine::Application::persistentDataPath = dir.path().string(); }
    TempDir dir;
};

TEST_F(LocalNotificationsTest, TheFirstReminderIsTheFirstTimeOfDayAfterTheDelay) {
    struct Case {
        const char* opened;
        int64_t pushTime, timeFromOpen;
        const char* next;
    };
    // Row three: 23:30 plus 9 hours is 08:30 on the 24th, already past 08:00, so the reminder
    // moves to the 25th. Row two reaches only 07:00, so 08:00 that same morning still counts.
    const Case cases[] = {
        {"2026-12-23T10:00:00", 8 * kHour, 8 * kHour, "2026-12-24T08:00:00"},
        {"2026-12-23T23:00:00", 8 * kHour, 8 * kHour, "2026-12-24T08:00:00"},
        {"2026-12-23T23:30:00", 8 * kHour, 9 * kHour, "2026-12-25T08:00:00"},
        {"2026-12-31T20:00:00", 21 * kHour, 0, "2026-12-31T21:00:00"},
        {"2026-12-23T10:00:00", 30 * kHour, 0, "2026-12-24T06:00:00"},  // past a day: wraps
    };
    for (const Case& c : cases) {
        engine::Clock::SetNow(*DateTime::Parse(c.opened));
        LocalNotifications::UpdateConfig(c.pushTime, "Gems!", c.timeFromOpen, 24 * kHour);
        auto schedule = LocalNotifications::Load();
        ASSERT_TRUE(schedule) << c.opened;
        EXPECT_EQ(schedule->Next().ToIso(), c.next) << c.opened;
        EXPECT_EQ(schedule->pushText, "Gems!");
    }
}

TEST_F(LocalNotificationsTest, OpeningAgainMovesTheScheduleAndABrokenFileIsIgnored) {
    engine::Clock::SetNow(*DateTime::Parse("2026-12-23T10:00:00"));
    LocalNotifications::UpdateConfig(8 * kHour, "Gems!", 8 * kHour, 24 * kHour);
    // The clock advances in seconds, unlike the schedule's milliseconds: two days take the 23rd to
    // the 25th.
    engine::Clock::Advance(2 * 86400);
    LocalNotifications::UpdateLastOpened();
    EXPECT_EQ(LocalNotifications::Load()->lastOpened.ToIso(), "2026-12-25T10:00:00");

    dir.Write("notifications.json", "{\"pushTime\": \"soon\"");
    EXPECT_FALSE(LocalNotifications::Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "notifications.json"));
    LocalNotifications::UpdateLastOpened();  // nothing to move, nothing written over it
    EXPECT_FALSE(LocalNotifications::Load());
}

TEST_F(LocalNotificationsTest, WithoutAProfileFolderNothingIsWritten) {
    engine::Application::persistentDataPath.clear();
    LocalNotifications::UpdateConfig(8 * kHour, "Gems!", 0, 24 * kHour);
    EXPECT_FALSE(LocalNotifications::Load());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace leverleap::testing
