// Timed routines: when their waits end, and that they never outlive their owner.

#include <functional>

#include "engine/core/Time.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Component;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::WaitUntil;

// A delayed action, as a game writes one: wait, then act.
Routine After(std::function<void()> action, float seconds) {
    // Both parameters are taken by value and so live in the coroutine's own frame, where they stay
    // valid through the wait after the caller's temporaries are gone.
    co_await WaitForSeconds(seconds);
    action();
}

struct Owner : Component {};

class RoutineTest : public HeadlessTest {
protected:
    // Made while the fixture is constructed, after its base class, so it exists before any test
    // body runs.
    Owner& owner = Make("owner").AddComponent<Owner>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesWhenTheWaitEnds) {
    std::vector<int> marks;
    // A lambda coroutine reads its captures through the lambda object, not from its own frame. The
    // lambda therefore has to be a named local that outlives the waits; called as a temporary, it
    // would leave the routine with dangling captures.
    auto routine = [&]() -> Routine {
        marks.push_back(Time::frameCount);
        co_await WaitForSeconds(0.05f);
        marks.push_back(Time::frameCount);
        co_await NextFrame();
        marks.push_back(Time::frameCount);
    };
    owner.StartRoutine(routine());
    // No step has run yet: StartRoutine itself carried the body to its first wait.
    EXPECT_EQ(marks, (std::vector<int>{0}));
    Step(10);
    // A step is 0.01 s, so the 0.05 s wait ends on frame 5, and NextFrame adds one more.
    EXPECT_EQ(marks, (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(owner.runningRoutineCount(), 0);
}

// A delayed action of 1.2 s that something interrupts after 0.5 s never runs.
TEST_F(RoutineTest, AnInterruptedDelayedActionNeverRuns) {
    struct Case {
        const char* name;
        // A plain function pointer, so that the loop below can tell the cases apart by comparing
        // addresses.
        void (*interrupt)(Owner&);
    };
    const Case cases[] = {
        {"destroyed", [](Owner& o) { engine::Destroy(o.gameObject()); }},
        {"component destroyed", [](Owner& o) { engine::Destroy(o); }},
        {"component disabled", [](Owner& o) { o.SetEnabled(false); }},
        {"object hidden", [](Owner& o) { o.gameObject().SetActive(false); }},
        {"routines stopped", [](Owner& o) { o.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh object, because some interruptions destroy it.
        Owner& o = Make(c.name).AddComponent<Owner>();
        bool ran = false;
        o.StartRoutine(After([&] { ran = true; }, 1.2f));
        StepSeconds(0.5);
        c.interrupt(o);
        // Brings the total to 2 s, well past the 1.2 s at which the action would have run.
        StepSeconds(1.5);
        EXPECT_FALSE(ran) << c.name;
        // The first two cases destroyed the component, so the reference o must not be touched
        // again after them.
        if (c.interrupt != cases[0].interrupt && c.interrupt != cases[1].interrupt) {
            // Turning the owner back on does not bring the action back either.
            o.gameObject().SetActive(true);
            o.SetEnabled(true);
            // Longer than the full delay, so even a wait that began again from zero on re-enabling
            // would show up.
            StepSeconds(1.5);
            EXPECT_FALSE(ran) << c.name << ", re-enabled";
        }
    }
}

TEST_F(RoutineTest, ADelayedActionRunsOnceAfterItsDelay) {
    int runs = 0;
    owner.StartRoutine(After([&] { ++runs; }, 1.2f));
    Step(119);
    EXPECT_EQ(runs, 0);
    Step(1);
    EXPECT_EQ(runs, 1) << "1.2 s from the scene build is frame 120";
    // Far beyond the delay, to show that the action does not repeat.
    Step(200);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, ALongWaitEndsOnItsFrameNotOneLate) {
    int resumedAt = 0;
    auto wait = [&]() -> Routine {
        // Adding 0.01 ten thousand times in floating point gathers rounding error, yet the wait
        // has to end on exactly frame 10000.
        co_await WaitForSeconds(100.0f);
        resumedAt = Time::frameCount;
    };
    owner.StartRoutine(wait());
    // One step more than needed, so a late resume is reported as 10001 instead of leaving
    // resumedAt at 0.
    Step(10001);
    EXPECT_EQ(resumedAt, 10000);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    bool scaledDone = false, realDone = false;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(0.5f);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        realDone = true;
    };
    owner.StartRoutine(scaled());
    owner.StartRoutine(real());
    // Set after both routines have started, so it has to affect a wait already under way.
    Time::timeScale = 0;
    StepSeconds(2);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.01f);
    // No scaled time passed during the freeze, so the scaled wait still has its whole 0.5 s to go.
    Time::timeScale = 1;
    StepSeconds(0.5);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrameAndPassesAtOnceWhenAlreadyTrue) {
    int polls = 0;
    bool open = false, passed = false, immediate = false;
    auto gate = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++polls;
            return open;
        });
        passed = true;
    };
    auto already = [&]() -> Routine {
        co_await WaitUntil([] { return true; });
        immediate = true;
    };
    owner.StartRoutine(gate());
    owner.StartRoutine(already());
    // Checked before any step: a condition that already holds does not cost a frame.
    EXPECT_TRUE(immediate);
    Step(3);
    EXPECT_EQ(polls, 4);  // once at the start, then once a frame
    open = true;
    Step();
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideTheOneThatAwaitsIt) {
    std::vector<std::string> trace;
    auto inner = [&]() -> Routine {
        trace.push_back("inner start");
        co_await WaitForSeconds(0.1f);
        trace.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        trace.push_back("outer after " + std::to_string(Time::frameCount));
    };
    owner.StartRoutine(outer());
    Step(20);
    // The inner wait of 0.1 s ends on frame 10, and the outer routine goes on in that same frame
    // rather than the next.
    EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner end", "outer after 10"}));
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnRoutinesFromInside) {
    bool after = false, other = false;
    auto other_routine = [&]() -> Routine {
        co_await WaitForSeconds(0.2f);
        other = true;
    };
    auto stopper = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);
        // Called while this very routine is executing, so its frame cannot be freed on the spot;
        // the other routine is stopped in the middle of its wait.
        owner.StopAllRoutines();
        co_await NextFrame();  // the stop takes effect at this wait
        after = true;
    };
    owner.StartRoutine(other_routine());
    owner.StartRoutine(stopper());
    // Runs to 0.5 s, past the 0.2 s at which the other routine would have set its flag.
    Step(50);
    EXPECT_FALSE(after);
    EXPECT_FALSE(other);
    EXPECT_EQ(owner.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    int a = 0, b = 0;
    // Takes the counter as a parameter and captures nothing, so one lambda can serve two
    // independent routines. The reference is kept in each coroutine's frame, and a and b outlive
    // both.
    auto count = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    auto idA = owner.StartRoutine(count(a));
    owner.StartRoutine(count(b));
    Step(3);
    owner.StopRoutine(idA);
    Step(3);
    // One count at the start and one for each of three steps makes 4; the other routine sees all
    // six steps and reaches 7.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefusedWithAWarning) {
    owner.SetEnabled(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // An id of 0 means that nothing was started.
    EXPECT_EQ(owner.StartRoutine(body()), 0);
    // Calling body() only creates the routine; none of its code runs until it is started, so a
    // refusal leaves no trace.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "routine not started"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    ExpectErrors();
    bool survivor = false;
    auto throws = []() -> Routine {
        co_await NextFrame();
        // Thrown after a wait, so it surfaces while a step resumes the routine and not inside
        // StartRoutine.
        throw std::runtime_error("bad wait");
    };
    auto fine = [&]() -> Routine {
        co_await WaitForSeconds(0.05f);
        survivor = true;
    };
    owner.StartRoutine(throws());
    owner.StartRoutine(fine());
    Step(10);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad wait"));
    // The routine that threw is dropped from the count just like the one that finished.
    EXPECT_EQ(owner.runningRoutineCount(), 0);
}

// Routines are resumed in the order of the objects and their components, whatever order
// they were started in; one started during the step waits for the next, wherever its
// component stands; a component added during the step to an object already passed leaves
// the rest of the step's order as it was.
TEST_F(RoutineTest, RoutinesResumeInTheObjectsOrderWhateverTheOrderTheyWereStartedIn) {
    Owner& a = owner;
    Owner& b = Make("b").AddComponent<Owner>();
    Owner& c = Make("c").AddComponent<Owner>();
    std::vector<std::string> seen;  // a name each time its routine is started or resumed
    auto polled = [&](const char* name) -> Routine {
        // The condition never holds, so the wait goes on for good and serves as a probe that
        // records each poll.
        co_await WaitUntil([&seen, name] {
            seen.emplace_back(name);
            return false;
        });
    };
    Step();
    c.StartRoutine(polled("c"));
    a.StartRoutine(polled("a"));
    b.StartRoutine(polled("b"));
    // Starting a routine polls it at once, which already recorded c, a, b; only the order within
    // the step is wanted.
    seen.clear();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"})) << "started c, a, b";

    Owner& c2 = c.gameObject().AddComponent<Owner>();
    auto starter = [&]() -> Routine {
        co_await NextFrame();
        c2.StartRoutine(polled("c2"));  // further on
        a.StartRoutine(polled("a2"));   // already passed
    };
    auto adder = [&]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        b.gameObject().AddComponent<Owner>().StartRoutine(polled("b2"));  // passed
    };
    b.StartRoutine(starter());
    c.StartRoutine(adder());
    // In the first step, starter resumes after b's poll and starts c2 and a2, which record
    // themselves at once and are not resumed again in that step, although c2 stands further on. In
    // the second, adder resumes after c's poll and starts b2 the same way, and c2 still gets its
    // turn. By the third, everything follows object and component order.
    const std::vector<std::vector<std::string>> steps = {
        {"a", "b", "c2", "a2", "c"},
        {"a", "a2", "b", "c", "b2", "c2"},
        {"a", "a2", "b", "b2", "c", "c2"},
    };
    for (const auto& expected : steps) {
        seen.clear();
        Step();
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace leverleap::testing
