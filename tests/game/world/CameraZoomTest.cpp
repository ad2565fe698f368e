// The camera's shakes and its zoom onto the hero.

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/world/CameraZoom.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

// A component that runs routines for a test.
class Idle : public engine::Component {};

// Runs the camera's shakes and its zoom on a stepped clock and checks where the camera, its size
// and the right-hand wall end up. The shakes are routines started on a separate Idle component, so
// the count of running routines there tells when a shake has ended. The zoom is a plain call that
// finds the hero by tag, so its tests create a tagged object first, or leave it out to see that
// nothing happens.
class CameraZoomTest : public HeadlessTest {
protected:
    void SetUp() override {
        // The seed makes the random shake offsets the same on every run.
        engine::Random::InitState(7);
        auto& cameraObject = Make("Main Camera");
        cameraObject.tag = tags::MainCamera;
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 3.06f;
        cameraObject.transform().SetPosition(kStart);
        auto& wall = Make("boxRight");
        zoom = &cameraObject.AddComponent<CameraZoom>();
        zoom->boxRight = wall.AddComponent<engine::BoxCollider2D>();
        caller = &Make("Caller").AddComponent<Idle>();
        Step();
    }
    Vec3 At() const { return camera->transform().position(); }

    static constexpr Vec3 kStart{2, 0.5f, -10};
    engine::Camera* camera = nullptr;
    CameraZoom* zoom = nullptr;
    engine::Component* caller = nullptr;
};

struct ShakeCase {
    bool gameOver;
    float duration;
    float magnitude;
    // A shake is counted in frames, not in real time: 0.3 / 0.02 is 15 frames, which at 100 frames
    // a second last 0.15 s.
    int frames;  // how long it runs: duration / 0.02, or / 0.03 for the game-over shake
};

class ShakeTest : public CameraZoomTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, RunsItsFramesAndEndsExactlyWhereItBegan) {
    const ShakeCase c = GetParam();
    caller->StartRoutine(c.gameOver ? zoom->ShakeGameOver(c.duration, c.magnitude)
                                    : zoom->Shake(c.duration, c.magnitude));
    bool moved = false;
    // Stops one frame short of the expected end, so that the single step after the loop pins the
    // finish to exactly that frame.
    for (int frame = 1; frame < c.frames; ++frame) {
        Step();
        ASSERT_EQ(caller->runningRoutineCount(), 1) << "ended early, at frame " << frame;
        moved = moved || At() != kStart;
        EXPECT_EQ(At().z, kStart.z) << "the depth stays";
    }
    Step();
    EXPECT_EQ(caller->runningRoutineCount(), 0) << "still shaking after " << c.frames;
    EXPECT_EQ(At(), kStart);
    // Without this, a shake that never moved the camera would pass the check on its end position.
    EXPECT_TRUE(moved);
}

INSTANTIATE_TEST_SUITE_P(Shakes, ShakeTest,
                         ::testing::Values(ShakeCase{false, 0.3f, 0.2f, 15},
                                           ShakeCase{false, 1, 0.8f, 50},
                                           ShakeCase{false, 0.9f, 0.4f, 45},
                                           ShakeCase{true, 1.2f, 0.3f, 40}));

TEST_F(CameraZoomTest, AShakeOfNoDurationLeavesTheCameraWhereItWas) {
    caller->StartRoutine(zoom->Shake(0, 0.8f));
    // No frame is stepped, so a shake of zero length has to finish within StartRoutine.
    EXPECT_EQ(caller->runningRoutineCount(), 0);
    EXPECT_EQ(At(), kStart);
}

TEST_F(CameraZoomTest, AStoppedShakeStaysWhereItIs) {
    caller->StartRoutine(zoom->Shake(1, 0.8f));
    Step(5);
    const Vec3 there = At();
    caller->StopAllRoutines();
    Step(5);
    // The return to the start is the last act of the routine, so stopping it early, here after 5
    // of 50 frames, skips that and leaves the camera displaced.
    EXPECT_EQ(At(), there);
}

TEST_F(CameraZoomTest, TheZoomCentresOnTheHeroStepsTheSizeDownAndMovesTheWall) {
    auto& hero = Make("Player");
    hero.tag = tags::Player;
    hero.transform().SetPosition({5, -1.3f, 0});
    zoom->CamZoom();
    StepSeconds(1);
    // 3.06 steps down by 0.08 to the first size at or below 2.
    EXPECT_NEAR(camera->orthographicSize, 1.94f, 1e-4f);
    EXPECT_NEAR(At().x, 5, 1e-5f);
    EXPECT_NEAR(At().y, 0.5f, 1e-5f);
    EXPECT_EQ(At().z, kStart.z) << "the zoom keeps the camera's depth";
    // The full width of the view after the zoom. The wall must stand 0.63 beyond its right edge,
    // so its place depends on the final size, not the starting one.
    const float width = 2 * camera->orthographicSize * camera->aspect();
    const Vec3 wall = zoom->boxRight->transform().position();
    EXPECT_NEAR(wall.x, 5 + width / 2 + 0.63f, 1e-4f);
    EXPECT_NEAR(wall.y, 0.5f, 1e-4f);
    EXPECT_TRUE(log.Contains("width"));
}

TEST_F(CameraZoomTest, AZoomFromTwoOrLessChangesNoSize) {
    auto& hero = Make("Player");
    hero.tag = tags::Player;
    hero.transform().SetPosition({-1, 0, 0});
    // 1.5 is already below the limit of 2, so no step is taken, but the camera still moves to the
    // hero and the wall is still placed, from a half width of 1.5 times the aspect.
    camera->orthographicSize = 1.5f;
    zoom->CamZoom();
    StepSeconds(1);
    EXPECT_EQ(camera->orthographicSize, 1.5f);
    EXPECT_NEAR(At().x, -1, 1e-5f);
    EXPECT_NEAR(zoom->boxRight->transform().position().x, -1 + 1.5f * camera->aspect() + 0.63f,
                1e-4f);
}

TEST_F(CameraZoomTest, WithoutAHeroTheZoomDoesNothing) {
    // No object carries the Player tag here, so the call must cope with finding none and leave
    // both size and position alone.
    zoom->CamZoom();
    StepSeconds(1);
    EXPECT_EQ(camera->orthographicSize, 3.06f);
    EXPECT_EQ(At(), kStart);
}

}  // namespace
}  // namespace leverleap::testing
