// The window's own frame schedule without vsync: a beat kept from the due times, a stall
// resetting it.

#include <gtest/gtest.h>

#include "engine/app/FramePacing.h"

namespace leverleap::testing {
namespace {

TEST(FramePacingTest, TheNextFrameIsDueOnePeriodAfterTheLastWasDueUnlessItStalled) {
    constexpr double kPeriod = 0.010;
    struct Case {
        const char* what;
        double due, now, next;
    };
    const Case cases[] = {
        {"a frame that ended early waits out its period", 1.000, 1.004, 1.010},
        {"one that woke late or ran long keeps the beat", 1.000, 1.009, 1.010},
        {"one that ended past its successor's due time too", 1.000, 1.015, 1.010},
        {"up to a whole period past it", 1.000, 1.0199, 1.010},
        {"a stall starts a new beat now, no burst", 1.000, 1.0201, 1.0201},
        {"a long stall likewise", 1.000, 1.500, 1.500},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::NextFrameDue(c.due, c.now, kPeriod), c.next, 1e-9) << c.what;

    // Frames that each wake 3 ms late stay on the beat instead of drifting 3 ms a frame.
    double due = 0;
    for (int frame = 0; frame < 100; ++frame) due = engine::NextFrameDue(due, due + 0.003, kPeriod);
    EXPECT_NEAR(due, 100 * kPeriod, 1e-9);
}

}  // namespace
}  // namespace leverleap::testing
