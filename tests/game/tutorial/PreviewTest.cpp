// The dotted preview of the flight: its timing, its shape, and that the hero flies along it.

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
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

// The dots are drawn as the physics steps the hero: a preview step is 1.5 of his 0.02 s
// steps (he flies the path 1.5 times as fast), and a step-by-step fall runs ahead of the
// exact curve by g dt t / 2. Dot i is drawn for 0.045 i s: the even ones fall on a step,
// the odd ones half-way between two.
TEST_F(PreviewTest, TwentyPointsEndAtPoint855SecondsAndAStillStartFallsStraightDown) {
    PastTheTutorial();
    LoadLevel();
    line().numOfTrajectoryPoints = 20;
    const float g = engine::Physics2D::gravity.magnitude();
    const float dt = 1.5f * engine::Time::fixedDeltaTime;
    const struct { Vec3 start, v; } cases[] = {{{1, 2, 0}, {4, 3, 0}}, {{-2, 0.5f, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        line().setTrajectoryPoints(c.start, c.v);
        ASSERT_EQ(line().lstPos.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            const float t = 0.045f * static_cast<float>(i);
            const Vec3 p = Dot(i);
            const float stepped = c.start.y + c.v.y * t - 0.5f * g * t * t - 0.5f * g * dt * t;
            // Between two steps the chord lies above the stepped curve by at most g dt^2 / 8.
            const float between = i % 2 == 0 ? 1e-4f : g * dt * dt / 8 + 1e-4f;
            EXPECT_NEAR(p.x, c.start.x + c.v.x * t, 1e-4f) << i;
            EXPECT_NEAR(p.y, stepped, between) << i;
            EXPECT_EQ(p.z, 2);
            EXPECT_TRUE(line().lstPos[static_cast<size_t>(i)]->activeSelf());
        }
    }
    // The last point is drawn at 19 x 0.045 = 0.855 s.
    EXPECT_NEAR(Dot(19).y, 0.5f - 0.5f * g * 0.855f * (0.855f + dt), g * dt * dt / 8 + 1e-3f);
    EXPECT_EQ(Dot(19).x, -2);
    EXPECT_EQ(line().lstPos.back().get(), line().hint.get()) << "the end marker closes the line";
    line().Clear();
    for (auto& dot : line().lstPos) EXPECT_FALSE(dot->activeSelf());
}

// The dots a charge draws, the end marker with them, are made as the level loads: the
// charge's frames make none.
TEST_F(PreviewTest, EveryDotOfTheChargeIsMadeWithTheLevel) {
    PastTheTutorial();
    LoadLevel();
    ASSERT_EQ(line().lstPos.size(), 20u);
    EXPECT_EQ(line().lstPos.back().get(), line().hint.get());
    for (auto& dot : line().lstPos) EXPECT_FALSE(dot->activeSelf()) << "hidden until a charge";
    const size_t objects = line().gameObject().scene().objects().size();
    Hold();
    StepSeconds(0.5);
    EXPECT_TRUE(line().lstPos.front()->activeSelf()) << "the charge draws them";
    EXPECT_EQ(line().lstPos.size(), 20u);
    EXPECT_EQ(line().gameObject().scene().objects().size(), objects);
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
    // is where he is 0.03 i s after the launch, taken between the physics steps around it.
    const float dt = engine::Time::fixedDeltaTime;
    for (int i = 1; i < 20; ++i) {
        const float t = 0.03f * static_cast<float>(i);
        const float at = t / dt;
        const size_t k = static_cast<size_t>(at);
        const float f = at - static_cast<float>(k);
        const Vec2 hero = path[k] * (1 - f) + path[k + 1] * f + offset;
        EXPECT_LT((hero - dots[static_cast<size_t>(i)].xy()).magnitude(), 0.02f) << "dot " << i;
    }
}

}  // namespace
}  // namespace leverleap::testing
