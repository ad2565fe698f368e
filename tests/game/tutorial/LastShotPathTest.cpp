// After a death the next attempt shows the failed shot faintly, from the lever it left,
// until the next launch; a landing forgets it.

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/profile/GameDataController.h"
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

// The dots and the cross in the scene, in its order (equal sorting orders draw so), and
// whether each is seen.
std::vector<std::pair<std::string, bool>> PathObjects() {
    std::vector<std::pair<std::string, bool>> found;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        if (scene)
            for (const auto& o : scene->objects())
                if (o->name == "LastShotDot" || o->name == "LastShotEnd")
                    found.emplace_back(o->name, o->activeInHierarchy());
    return found;
}

// Shots of 3, 6 and 2 samples shown in turn, each aim from the lever it left, each hidden
// by a launch: each shows its own dots and nothing of the others', the cross over them.
TEST_F(LastShotPathTest, EachShowingShowsItsOwnDotsUnderItsCrossAndALaunchHidesThemAll) {
    PastTheTutorial();
    LoadLevel();
    StepSeconds(1.5);
    ASSERT_TRUE(game().isAllowInitWeight);
    ASSERT_TRUE(player().leverOnPlayer);
    const float lever = player().leverOnPlayer->position().x;
    for (int samples : {3, 6, 2}) {
        SCOPED_TRACE(samples);
        LastShotPath::Shot shot{GameDataController::dataController->GetWave(), lever, {}};
        for (int i = 0; i < samples; ++i) shot.path.push_back({lever + i * 0.5f, 1.0f - i * 0.1f});
        LastShotPath::last = shot;
        game().isAllowInitWeight = false;  // a new aim
        Step();
        game().isAllowInitWeight = true;
        Step();
        ASSERT_EQ(path().shown.size(), static_cast<size_t>(samples - 1 + 2));
        int seenDots = 0, seenBars = 0;
        for (const auto& [name, seen] : PathObjects()) {
            if (!seen) continue;
            if (name == "LastShotDot") {
                EXPECT_EQ(seenBars, 0) << "a dot drawn over the cross";
                ++seenDots;
            } else {
                ++seenBars;
            }
        }
        EXPECT_EQ(seenDots, samples - 1) << "the dots of this shot, none of an earlier one";
        EXPECT_EQ(seenBars, 2);
        for (int i = 0; i + 1 < samples; ++i)
            EXPECT_EQ(path().shown[i]->transform().position().xy(), shot.path[i]);
        EXPECT_EQ(path().shown.back()->transform().position().xy(),
                  shot.path.back() + engine::Vec2(0, 0.1f));
        path().Launched(lever);
        Step();
        for (const auto& [name, seen] : PathObjects())
            EXPECT_FALSE(seen) << name << " after a launch";
        EXPECT_TRUE(path().shown.empty());
    }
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
