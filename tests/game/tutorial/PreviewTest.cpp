// The dotted preview of the flight: its timing, its shape, and that the hero flies along it.

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/tutorial/DottedLine.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class PreviewTest : public GamePlayTest {
protected:
    DottedLine& line() { return *DottedLine::Instance; }
    Vec3 Dot(int i) { return line().lstPos[static_cast<size_t>(i)]->transform().position(); }
};

TEST_F(PreviewTest, TwentyPointsEndAtPoint855SecondsAndAStillStartFallsStraightDown) {
    PastTheTutorial();
    LoadLevel();
    line().numOfTrajectoryPoints = 20;
    const float g = engine::Physics2D::gravity.magnitude();
    const struct { Vec3 start, v; } cases[] = {{{1, 2, 0}, {4, 3, 0}}, {{-2, 0.5f, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        line().setTrajectoryPoints(c.start, c.v);
        ASSERT_EQ(line().lstPos.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            const float t = 0.045f * static_cast<float>(i);
            const Vec3 p = Dot(i);
            EXPECT_NEAR(p.x, c.start.x + c.v.x * t, 1e-4f) << i;
            EXPECT_NEAR(p.y, c.start.y + c.v.y * t - 0.5f * g * t * t, 1e-4f) << i;
            EXPECT_EQ(p.z, 2);
            EXPECT_TRUE(line().lstPos[static_cast<size_t>(i)]->activeSelf());
        }
    }
    // The last point is drawn at 19 x 0.045 = 0.855 s.
    EXPECT_NEAR(Dot(19).y, 0.5f - 0.5f * g * 0.855f * 0.855f, 1e-3f);
    EXPECT_EQ(Dot(19).x, -2);
    EXPECT_EQ(line().lstPos.back().get(), line().hint.get()) << "the end marker closes the line";
    line().Clear();
    for (auto& dot : line().lstPos) EXPECT_FALSE(dot->activeSelf());
}

TEST_F(PreviewTest, TheHeroFliesThroughEveryDotAtItsTime) {
    PastTheTutorial(8);  // a level with nothing in the way of this shot
    LoadLevel();
    Hold();
    StepSeconds(1.0);
    std::vector<Vec3> dots;
    for (int i = 0; i < 20; ++i) dots.push_back(Dot(i));
    const Vec2 offset =
        (player().arrow->transform().position() - player().transform().position()).xy();
    Release();
    // From the frame the weight strikes and launches him, his place after each physics step.
    std::vector<Vec2> path;
    long lastStep = 0;
    for (int frame = 0; frame < 400 && path.size() < 40; ++frame) {
        Step();
        ASSERT_TRUE(player().rb) << "something knocked the hero out of his flight";
        if (path.empty()) {
            if (player().rb->velocity().y > 1) {
                path.push_back(player().transform().position().xy());
                lastStep = engine::Physics2D::stepCount();
            }
        } else if (engine::Physics2D::stepCount() != lastStep) {
            path.push_back(player().transform().position().xy());
            lastStep = engine::Physics2D::stepCount();
        }
    }
    ASSERT_EQ(path.size(), 40u) << "the hero was never launched";
    // He flies 1.5 times as fast under 2.25 times the gravity: dot i, drawn for 0.045 i s,
    // is where he is 0.03 i s after the launch. The physics steps by 0.02 s and, as any
    // step-by-step integration does, falls behind the exact curve by g dt t / 2.
    const float dt = engine::Time::fixedDeltaTime;
    const float g = engine::Physics2D::gravity.magnitude() * player().rb->gravityScale();
    for (int i = 1; i < 20; ++i) {
        const float t = 0.03f * static_cast<float>(i);
        const float at = t / dt;
        const size_t k = static_cast<size_t>(at);
        const float f = at - static_cast<float>(k);
        const Vec2 hero = path[k] * (1 - f) + path[k + 1] * f + offset + Vec2{0, 0.5f * g * dt * t};
        EXPECT_LT((hero - dots[static_cast<size_t>(i)].xy()).magnitude(), 0.05f) << "dot " << i;
    }
}

}  // namespace
}  // namespace leverleap::testing
