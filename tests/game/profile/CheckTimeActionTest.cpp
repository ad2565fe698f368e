// Whole seconds between stored wall-clock moments.

#include <gtest/gtest.h>

#include "game/profile/CheckTimeAction.h"

namespace leverleap::testing {
namespace {

// Feeds a table of timestamp pairs to the seconds counter, earlier argument first, and expects a
// signed count that is negative when the second moment lies before the first.
TEST(CheckTimeActionTest, WholeSecondsFromTheWallClock) {
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
    };
    // Fractions do not round up: 1.999 s counts as 1, and 1.5 s backwards gives -1, not -2.
    const Case cases[] = {
        {"2026-12-23T00:00:00", "2026-12-23T23:59:00", 86340},
        {"2026-12-23T00:00:00", "2026-12-24T00:00:30", 86430},
        {"2026-03-29T00:00:00", "2026-03-30T00:00:00", 86400},  // a clock-change night too
        {"2026-12-23T10:00:01.500", "2026-12-23T10:00:00", -1},
        {"2026-12-23T10:00:00", "2026-12-23T10:00:01.999", 1},
        {"2024-02-28T12:00:00", "2024-03-01T12:00:00", 2 * 86400},  // a leap day
        {"2026-12-31T23:59:59", "2027-01-01T00:00:00", 1},
    };
    for (const Case& c : cases) {
        auto from = engine::DateTime::Parse(c.from), to = engine::DateTime::Parse(c.to);
        // Stops before the dereference below if either text failed to parse.
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        EXPECT_EQ(CheckTimeAction::CaculateTime(*from, *to), c.seconds) << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace leverleap::testing
