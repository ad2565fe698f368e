// When tweens move: from the frame after the one that made them, on scaled time, after their
// delay, ending exactly on the frame their time runs out.

#include <algorithm>
#include <functional>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

namespace tween = engine::tween;
using engine::Time;
using tween::Ease;

class TweenTimingTest : public HeadlessTest {
protected:
    engine::Transform& hero = Make("hero").transform();
    int completedAt = -1;
    std::function<void()> RecordCompletion() {
        return [this] { completedAt = Time::frameCount; };
    }
};

TEST_F(TweenTimingTest, AOneSecondMoveMadeInTheSceneBuildLandsExactlyAtFrame100) {
    ASSERT_EQ(Time::frameCount, 0);
    tween::MoveX(hero, 3, 1).OnComplete(RecordCompletion());
    EXPECT_EQ(tween::ActiveCount(), 1);

    Step(99);
    EXPECT_LT(hero.position().x, 3.0f);
    EXPECT_GT(hero.position().x, 2.99f);  // OutQuad is nearly there a frame before the end
    EXPECT_EQ(completedAt, -1);

    Step(1);
    EXPECT_EQ(hero.position().x, 3.0f);
    EXPECT_EQ(completedAt, 100);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// Frames are counted from the frame that made the tween: it first moves one frame later.
TEST_F(TweenTimingTest, DelayAndDurationDecideTheFrameATweenEndsOn) {
    struct Case {
        float delay, seconds;
        int endFrame;  // frames after the one that made it
    };
    const Case cases[] = {
        {0, 1, 100}, {0.5f, 1, 150}, {0, 0.05f, 5}, {0, 0, 1}, {0.3f, 0, 30}, {2, 0.5f, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " seconds " << c.seconds);
        hero.SetPosition({0, 0, 0});
        completedAt = -1;
        const int madeAt = Time::frameCount;
        tween::MoveX(hero, 3, c.seconds).SetDelay(c.delay).OnComplete(RecordCompletion());

        const int delayFrames = std::min(static_cast<int>(c.delay * 100 + 0.5f), c.endFrame - 1);
        Step(delayFrames);
        EXPECT_EQ(hero.position().x, 0.0f) << "moved during its delay";
        Step(c.endFrame - 1 - delayFrames);
        EXPECT_EQ(completedAt, -1);
        EXPECT_NE(hero.position().x, 3.0f);
        Step(1);
        EXPECT_EQ(completedAt, madeAt + c.endFrame);
        EXPECT_EQ(hero.position().x, 3.0f);
    }
}

// Tweens step after Update in the same frame, yet one made in an Update waits a frame.
TEST_F(TweenTimingTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
    struct Starter : engine::Component {
        std::function<void()> atFrame5;
        void Update() override {
            if (Time::frameCount == 5) atFrame5();
        }
    };
    auto& starter = hero.gameObject().AddComponent<Starter>();
    starter.atFrame5 = [&] { tween::MoveX(hero, 3, 1).OnComplete(RecordCompletion()); };

    Step(5);
    EXPECT_EQ(hero.position().x, 0.0f);
    Step(1);
    EXPECT_GT(hero.position().x, 0.0f);
    Step(100);
    EXPECT_EQ(completedAt, 105);
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesATweenUntilTimeRunsAgain) {
    tween::MoveX(hero, 3, 1).SetEase(Ease::Linear).OnComplete(RecordCompletion());
    Step(50);
    const float halfway = hero.position().x;
    EXPECT_NEAR(halfway, 1.5f, 1e-4f);

    Time::timeScale = 0;
    Step(300);
    EXPECT_EQ(hero.position().x, halfway);
    EXPECT_EQ(completedAt, -1);
    EXPECT_EQ(tween::ActiveCount(), 1);

    Time::timeScale = 1;
    Step(25);
    EXPECT_NEAR(hero.position().x, 2.25f, 1e-4f);
    Step(25);
    EXPECT_EQ(completedAt, 400) << "the 300 frozen frames do not count";
    EXPECT_EQ(hero.position().x, 3.0f);
}

TEST_F(TweenTimingTest, HalfTimeScaleTakesTwiceAsManyFrames) {
    Time::timeScale = 0.5f;
    tween::MoveX(hero, 3, 1).OnComplete(RecordCompletion());
    Step(199);
    EXPECT_EQ(completedAt, -1);
    Step(1);
    EXPECT_EQ(completedAt, 200);
}

TEST_F(TweenTimingTest, ATweenChainedInOnCompleteStartsWhereTheFirstEndedOnTheNextFrame) {
    int secondDoneAt = -1;
    tween::MoveX(hero, 3, 1).OnComplete([&] {
        completedAt = Time::frameCount;
        tween::MoveX(hero, 5, 1).SetEase(Ease::Linear).OnComplete([&] {
            secondDoneAt = Time::frameCount;
        });
    });
    Step(100);
    EXPECT_EQ(completedAt, 100);
    EXPECT_EQ(hero.position().x, 3.0f) << "the chained tween moved in the frame it was made";
    Step(50);
    EXPECT_NEAR(hero.position().x, 4.0f, 1e-4f) << "halfway from 3, where the first ended";
    Step(50);
    EXPECT_EQ(secondDoneAt, 200);
    EXPECT_EQ(hero.position().x, 5.0f);
}

// The start is read when the tween first moves, not when it is made: here another tween
// moves the object through the delay.
TEST_F(TweenTimingTest, ADelayedTweenReadsItsStartWhenItsDelayEnds) {
    tween::MoveY(hero, 4, 0.5f);
    tween::MoveY(hero, 0, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(50);
    EXPECT_EQ(hero.position().y, 4.0f);
    Step(50);
    EXPECT_NEAR(hero.position().y, 2.0f, 1e-4f) << "halfway down from 4, not from 0";
}

}  // namespace
}  // namespace leverleap::testing
