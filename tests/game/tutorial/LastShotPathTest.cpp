// After a death the next attempt shows the failed shot faintly, from the lever it left,
// until the next launch; a landing forgets it.

#include "engine/render/SpriteRenderer.h"
#include "game/tutorial/LastShotPath.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class LastShotPathTest : public GamePlayTest {
protected:
    /// A weak shot from the first lever: it falls short, onto the ground.
    void ShootShort() {
        Hold();
        Step(6);
        Release();
        while (!player().check && !player().stopCamera && runner.seconds() < 60) Step();
    }
    static LastShotPath& path() { return *LastShotPath::instance; }
};

TEST_F(LastShotPathTest, TheFailedShotShowsFaintlyInTheNextAttemptUntilItsLaunch) {
    PastTheTutorial();
    LoadLevel();
    const engine::Vec2 from = player().transform().position().xy();
    ShootShort();
    ASSERT_TRUE(LastShotPath::last) << "the death keeps the shot";
    const auto& flown = LastShotPath::last->path;
    ASSERT_GE(flown.size(), 3u);
    EXPECT_NEAR(flown.front().x, from.x, 0.6f) << "it starts where he stood";
    EXPECT_GT(flown.back().x, flown.front().x) << "and goes the way he flew";
    EXPECT_TRUE(path().shown.empty()) << "not in the attempt that made it";

    engine::SceneManager::LoadSceneNow(kGamePlayScreen);  // the retry
    StepSeconds(1.5);
    ASSERT_TRUE(game().isAllowInitWeight);
    Step();
    ASSERT_EQ(path().shown.size(), flown.size() + 1) << "a dot per sample but the last, a cross";
    for (auto& object : path().shown) {
        auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_LE(sprite->color.a, 0.6f) << "faint";
        EXPECT_LT(sprite->sortingOrder, 1) << "under the ground, the levers and the hero";
    }
    Hold();
    StepSeconds(0.2);
    Release();
    StepSeconds(0.8);
    EXPECT_TRUE(path().shown.empty()) << "gone after the next launch";
}

TEST_F(LastShotPathTest, ALandingForgetsTheShot) {
    PastTheTutorial();
    LoadLevel();
    LastShotPath::last = LastShotPath::Shot{2, 0, {{0, 0}, {1, 1}}};
    path().Launched(-0.65f);
    path().Landed();
    EXPECT_FALSE(LastShotPath::last);
}

}  // namespace
}  // namespace leverleap::testing
