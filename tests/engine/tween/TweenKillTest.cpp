// How tweens stop: killed by target without completing, dropped with a destroyed target,
// and callbacks that start and kill tweens in the middle of the step.

#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

namespace tween = engine::tween;
using engine::Time;
using tween::Ease;

// Starts tweens on a transform or on a `Panel` field, steps frames, then stops the tweens by a
// kill, a destroyed target or an exception, and checks where values stopped and which callbacks
// ran. A frame advances time by a hundredth of a second, so a tween of 1 second needs 100 steps.
// Tweens advance in the order they were made, and several tests rely on that to know what has
// already moved when a callback runs. `ActiveCount` shows whether a stopped tween has really left
// the list, while counters captured by reference show whether it completed.
struct Panel : engine::Component {
    engine::Color colour;
    std::string text;
};

class TweenKillTest : public HeadlessTest {
protected:
    engine::Transform& hero = Make("hero").transform();
};

TEST_F(TweenKillTest, KillStopsEveryTweenOnItsTargetWithoutCompletingIt) {
    // The fade's target is the panel and not the transform, although both belong to one object.
    // Four tweens are started, and killing by `hero` matches two of them.
    auto& panel = hero.gameObject().AddComponent<Panel>();
    auto& other = Make("other").transform();
    int completions = 0;
    // The four tweens share this counter, so a final count of 2 also proves that neither killed
    // tween completed.
    auto complete = [&] { ++completions; };
    tween::MoveX(hero, 3, 1).OnComplete(complete);
    tween::Scale(hero, 2, 1).OnComplete(complete);
    tween::Fade(panel, panel.colour, 0, 1).OnComplete(complete);
    tween::MoveX(other, 3, 1).OnComplete(complete);
    Step(50);
    // Copied halfway, when the default ease has covered 0.75 of the way (x about 2.25). The later
    // comparison is exact because a killed tween must not write again, not even its end value.
    const float stoppedAt = hero.position().x;

    EXPECT_EQ(tween::Kill(hero), 2) << "the transform's two, not its component's fade";
    EXPECT_EQ(tween::Kill(hero), 0);
    EXPECT_EQ(tween::ActiveCount(), 2);
    Step(100);
    EXPECT_EQ(hero.position().x, stoppedAt);
    EXPECT_EQ(completions, 2) << "only the fade and the other object's move completed";
    EXPECT_EQ(panel.colour.a, 0.0f);
    EXPECT_EQ(other.position().x, 3.0f);
    EXPECT_EQ(tween::Kill(other), 0) << "a completed tween is no longer there to kill";
}

TEST_F(TweenKillTest, ATweenWhoseTargetIsDestroyedIsDroppedWithoutCompleting) {
    struct Case {
        const char* name;
        // Plain function pointers take only lambdas without captures, so the flag comes in as a
        // parameter. `done` refers to the loop's `completed`, which outlives the call, so the
        // completion callback may keep using it.
        void (*start)(engine::GameObject&, Panel&, bool& completed);
        void (*destroy)(engine::GameObject&, Panel&);
    };
    const Case cases[] = {
        {"object of a move",
         [](engine::GameObject& o, Panel&, bool& done) {
             tween::Move(o.transform(), {3, 3}, 1).OnComplete([&done] { done = true; });
         },
         [](engine::GameObject& o, Panel&) { engine::Destroy(o); }},
        {"child under a destroyed parent",
         [](engine::GameObject& o, Panel&, bool& done) {
             // The tween's target is the child's transform but only the parent is passed to
             // `Destroy`, so the drop has to follow from the child going down with its parent.
             auto& child = engine::GameObject::Create("child", &o.transform());
             tween::Rotate(child.transform(), {0, 0, 90}, 1).OnComplete([&done] { done = true; });
         },
         [](engine::GameObject& o, Panel&) { engine::Destroy(o); }},
        {"component of a fade",
         [](engine::GameObject&, Panel& p, bool& done) {
             tween::Fade(p, p.colour, 0, 1).OnComplete([&done] { done = true; });
         },
         [](engine::GameObject&, Panel& p) { engine::Destroy(p); }},
        {"component of a text",
         [](engine::GameObject&, Panel& p, bool& done) {
             tween::TypeText(p, p.text, "Game over", 1).OnComplete([&done] { done = true; });
         },
         [](engine::GameObject& o, Panel&) { engine::Destroy(o); }},
        {"owner of a value",
         [](engine::GameObject&, Panel& p, bool& done) {
             // A value tween writes to no field of its owner. The owner is there to bound its
             // life, and destroying it must end the tween all the same.
             tween::Value(p, 0, 1, 1, [](float) {}).OnComplete([&done] { done = true; });
         },
         [](engine::GameObject&, Panel& p) { engine::Destroy(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = Make(c.name);
        auto& panel = object.AddComponent<Panel>();
        bool completed = false;
        c.start(object, panel, completed);
        Step(30);
        // Exactly one active tween shows both that this case's tween is running and that the case
        // before left none behind.
        ASSERT_EQ(tween::ActiveCount(), 1);
        c.destroy(object, panel);
        Step(1);  // destroyed at the end of this frame
        EXPECT_EQ(tween::ActiveCount(), 0);
        // 30 + 1 + 100 steps go well past the 100 frames the tween needed, so a late completion
        // would show up here.
        Step(100);
        EXPECT_FALSE(completed);
    }
}

// The step walks the list while callbacks add to it and kill from it.
TEST_F(TweenKillTest, OnCompleteMayStartAndKillTweensInTheMiddleOfTheStep) {
    auto& later = Make("later").transform();
    bool laterCompleted = false;
    // Starts at -1 so that a callback that never ran differs from one that killed nothing.
    int killedByCallback = -1;
    // Keeps the transforms so that their tweens can be checked after the step that made them.
    std::vector<engine::Transform*> started;
    tween::MoveX(hero, 3, 1).OnComplete([&] {
        // `later` was made after `hero`'s tween, so it has not moved this frame yet.
        killedByCallback = tween::Kill(later);
        for (int i = 0; i < 100; ++i) {  // enough to make the list grow and move
            auto& t = Make("new").transform();
            tween::MoveY(t, 1, 0.1f);
            started.push_back(&t);
        }
        tween::MoveY(hero, 5, 1);
    });
    tween::MoveX(later, 3, 1).OnComplete([&] { laterCompleted = true; });
    // Stops one frame before both moves are due. In the next frame `hero` completes first and
    // kills `later`, so `laterAt` must still hold afterwards. Had `later` advanced first, it would
    // have reached 3 and completed.
    Step(99);
    const float laterAt = later.position().x;
    Step(1);
    // An assertion rather than an expectation, because `started.front()` below needs a filled
    // vector.
    ASSERT_EQ(started.size(), 100u) << "hero's tween has not completed";
    EXPECT_EQ(killedByCallback, 1);
    EXPECT_EQ(later.position().x, laterAt) << "killed before its advance of this frame";
    EXPECT_EQ(hero.position().y, 0.0f) << "a tween made in the step waits a frame";
    EXPECT_EQ(started.front()->position().y, 0.0f);
    // The 100 new objects' moves plus `hero`'s move in y. `hero`'s first tween has ended and the
    // one on `later` was killed.
    EXPECT_EQ(tween::ActiveCount(), 101);
    // Ten frames are the whole 0.1 seconds of the new tweens but only a tenth of `hero`'s second
    // move.
    Step(10);
    EXPECT_FALSE(laterCompleted);
    for (auto* t : started) EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_GT(hero.position().y, 0.0f);
}

TEST_F(TweenKillTest, OnCompleteMayKillItsOwnTargetIncludingTweensItJustMade) {
    int completions = 0;
    tween::MoveX(hero, 3, 0.5f).OnComplete([&] {
        ++completions;
        tween::MoveX(hero, -3, 1).OnComplete([&] { ++completions; });
        // A result of 2 would mean that the tween whose callback is running still counts as alive.
        // A result of 0 would leave the new one running, and it would pull x to -3 and raise
        // `completions` to 2.
        EXPECT_EQ(tween::Kill(hero), 1) << "the new one; the ending one is done already";
    });
    Step(200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hero.position().x, 3.0f);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenKillTest, KillAllInsideTheStepStopsTheRestOfTheFrame) {
    auto& other = Make("other").transform();
    int completions = 0;
    tween::MoveX(hero, 3, 0.5f).OnComplete([&] {
        ++completions;
        tween::KillAll();
    });
    // Due in the same frame as `hero`'s tween but made after it. `KillAll` runs before this one
    // takes its last advance, so it keeps its value from frame 49, just short of 3.
    tween::MoveX(other, 3, 0.5f).OnComplete([&] { ++completions; });
    Step(100);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(other.position().x, 3.0f);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// A throwing setter or OnComplete ends its own tween with an error line and no other.
TEST_F(TweenKillTest, AThrowingCallbackStopsOnlyItsOwnTween) {
    ExpectErrors();
    auto& panel = hero.gameObject().AddComponent<Panel>();
    int setterCalls = 0;
    // Throws on its tenth call. The count staying at 10 through the remaining frames shows that
    // the tween was dropped and not retried.
    tween::Value(panel, 0, 1, 1, [&](float) {
        if (++setterCalls == 10) throw std::runtime_error("setter broke");
    }).OnComplete([] { ADD_FAILURE() << "a tween that threw completed"; });
    // The end value is written before `OnComplete` runs, so y is 2 even though the callback
    // throws.
    tween::MoveY(hero, 2, 0.5f).OnComplete([] { throw std::runtime_error("callback broke"); });
    // Made last, so it advances after both throwing tweens. Reaching x = 3 shows that an exception
    // does not cut the step short for those behind it.
    tween::MoveX(hero, 3, 1);
    Step(100);
    EXPECT_EQ(setterCalls, 10);
    EXPECT_EQ(hero.position(), engine::Vec3(3, 2, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "setter broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "callback broke"));
}

}  // namespace
}  // namespace leverleap::testing
