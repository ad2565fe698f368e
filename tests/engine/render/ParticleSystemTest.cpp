// Particle emitters: bursts, rates, lifetimes, motion, looks over life; simulated only when
// drawn, and drawn by the scene renderer in their sorting order.

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Color;
using engine::ParticleSystem;

// Neither Step nor a plain passage of time simulates an emitter; the particles catch up only when
// Simulate is called, so each test decides when that happens.
class ParticleTest : public HeadlessTest {
protected:
    // The spread is zeroed so that a particle lives exactly `lifetime` and counts can be worked
    // out by hand. Speed, duration and the rest keep their defaults unless a test sets them.
    ParticleSystem& Emitter(float rate, int burst, float lifetime) {
        auto& object = Make("Emitter");
        auto& system = object.AddComponent<ParticleSystem>();
        system.rate = rate;
        system.burst = burst;
        system.lifetime = lifetime;
        system.lifetimeSpread = 0;
        return system;
    }
    // Simulates after every frame, as a window would draw every frame.
    void Watch(ParticleSystem& system, double seconds) {
        for (int i = 0; i < engine::FramesFor(seconds); ++i) {
            // Time has to move on first: Simulate catches up with the time that has passed since
            // it last ran.
            Step();
            system.Simulate();
        }
    }
};

TEST_F(ParticleTest, ABurstComesAtOnceAndDiesAfterItsLifetime) {
    ParticleSystem& system = Emitter(0, 12, 0.5f);
    Watch(system, 0.05);
    EXPECT_EQ(system.particles().size(), 12u);
    // 0.55 s have now passed, just over the lifetime of 0.5 s.
    Watch(system, 0.5);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_EQ(system.emittedCount(), 12) << "a burst does not come back by itself";
}

TEST_F(ParticleTest, ARateEmitsThatManyASecondForItsDuration) {
    ParticleSystem& system = Emitter(40, 0, 0.3f);
    system.duration = 0.5f;
    Watch(system, 1);
    // 40 a second for 0.5 s is 20; one either way allows for where the frames fall.
    EXPECT_NEAR(system.emittedCount(), 20, 1);
    // The last particle comes at about 0.5 s and is gone by about 0.8 s, before the second is
    // over.
    EXPECT_TRUE(system.particles().empty());
}

TEST_F(ParticleTest, ALoopStartsAgainBurstIncluded) {
    ParticleSystem& system = Emitter(0, 5, 0.2f);
    system.duration = 0.5f;
    system.loop = true;
    Watch(system, 1.2);
    // Bursts come at 0, 0.5 and 1.0 s, so 1.2 s hold three of five.
    EXPECT_EQ(system.emittedCount(), 15);
}

TEST_F(ParticleTest, NothingIsSimulatedUntilSomethingDrawsAndThenOnlyTheLastLifetime) {
    ParticleSystem& system = Emitter(100, 0, 0.4f);
    StepSeconds(3);
    EXPECT_EQ(system.emittedCount(), 0);
    EXPECT_TRUE(system.particles().empty());
    system.Simulate();
    // 3 s of catching up cost what 0.4 s do: older particles would be gone anyway.
    EXPECT_NEAR(system.emittedCount(), 40, 2);
    // 100 a second over the last 0.4 s is 40, not the 300 of the whole 3 s, and all of them are
    // still alive.
    EXPECT_NEAR(static_cast<int>(system.particles().size()), 40, 2);
}

TEST_F(ParticleTest, GravityPullsAndTheLooksChangeOverLife) {
    ParticleSystem& system = Emitter(0, 1, 2);
    // With no speed of its own the particle is moved by gravity alone.
    system.speed = 0;
    system.speedSpread = 0;
    system.gravity = {0, -10};
    system.startColor = {1, 0, 0, 1};
    system.endColor = {0, 0, 1, 0};
    system.startSize = 0.4f;
    system.endSize = 0.2f;
    Watch(system, 0.5);
    ASSERT_EQ(system.particles().size(), 1u);
    // Half of 10 times 0.5 squared is a fall of 1.25; the tolerance takes up the error of moving
    // in frame steps.
    EXPECT_NEAR(system.particles()[0].position.y, -0.5f * 10 * 0.25f, 0.1f);
    EXPECT_EQ(system.ColorAt(0), system.startColor);
    EXPECT_EQ(system.ColorAt(1), system.endColor);
    EXPECT_FLOAT_EQ(system.SizeAt(0.5f), 0.3f);
    // 0.5 s of a 2 s life is a quarter.
    EXPECT_NEAR(ParticleSystem::LifeFraction(system.particles()[0]), 0.25f, 0.02f);
}

TEST_F(ParticleTest, ATrailStaysWhereItWasLaidAndAttachedParticlesFollow) {
    ParticleSystem& trail = Emitter(100, 0, 1);
    trail.speed = 0;
    trail.speedSpread = 0;
    for (int i = 0; i < 50; ++i) {
        trail.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
        trail.Simulate();
    }
    // Both start beyond the positions laid, 0 to 4.9, so an emitter with no particles fails the
    // checks below.
    float lo = 100, hi = -100;
    for (const auto& p : trail.particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_LT(lo, 0.5f);
    EXPECT_GT(hi, 4.4f) << "laid along the way";

    ParticleSystem& attached = Emitter(0, 3, 1);
    attached.speed = 0;
    attached.speedSpread = 0;
    // These are emitted at x 0 and the emitter moves afterwards, so finding them at x 2 shows that
    // they go with it.
    attached.worldSpace = false;
    Watch(attached, 0.05);
    attached.transform().SetPosition({2, 1, 0});
    Watch(attached, 0.05);
    for (const auto& p : attached.particles()) EXPECT_NEAR(p.position.x, 2, 1e-4f);
}

TEST_F(ParticleTest, HidingClearsAndShowingPlaysAgain) {
    ParticleSystem& system = Emitter(0, 8, 1);
    Watch(system, 0.05);
    system.gameObject().SetActive(false);
    // Hiding has to clear them at once: no Simulate runs in between.
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isEmitting());
    system.gameObject().SetActive(true);
    Watch(system, 0.05);
    EXPECT_EQ(system.particles().size(), 8u);
}

TEST_F(ParticleTest, AFrozenGameFreezesTheParticles) {
    ParticleSystem& system = Emitter(0, 4, 1);
    system.gravity = {0, -5};
    Watch(system, 0.2);
    // This has to be a copy; a reference would compare the particles with themselves.
    const auto before = system.particles();
    engine::Time::timeScale = 0;
    Watch(system, 0.5);
    // Time runs again before the first ASSERT, which leaves the test at once when it fails and
    // would otherwise leave the game frozen.
    engine::Time::timeScale = 1;
    ASSERT_EQ(system.particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(system.particles()[i].position, before[i].position);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = Emitter(0, 6, 1);
    ParticleSystem& b = Emitter(0, 6, 1);
    Watch(a, 0.1);
    // One call catches up with the time `a` went through frame by frame, so the outcome must not
    // depend on how often an emitter is drawn.
    b.Simulate();
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (size_t i = 0; i < a.particles().size(); ++i)
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST_F(ParticleTest, TheSceneRendererDrawsLivingParticlesInTheirOrder) {
    auto& cam = Make("Main Camera");
    cam.tag = engine::kMainCameraTag;
    cam.AddComponent<engine::Camera>();
    auto& back = Make("Back").AddComponent<engine::SpriteRenderer>();
    back.sprite = engine::Sprite::Rectangle("back", {1, 1});
    back.color = {0, 1, 0, 1};
    back.sortingOrder = 10;
    ParticleSystem& system = Emitter(0, 5, 1);
    // One colour for the whole life, so that the draws can be picked out by an exact match.
    system.startColor = system.endColor = {1, 0, 0, 1};
    system.sortingOrder = 5;
    Step();
    engine::NullRenderer renderer;
    // Rendering simulates the emitter itself; the test never calls Simulate here.
    engine::SceneRenderer::Render(renderer);
    std::vector<Color> colours;
    for (const auto& call : renderer.calls()) colours.push_back(call.colour);
    ASSERT_GE(colours.size(), 2u);
    // The sprite was made first but has order 10 against 5, so it is the sorting order that
    // decides.
    EXPECT_EQ(colours.front(), (Color{1, 0, 0, 1})) << "particles under the higher order";
    EXPECT_EQ(colours.back(), (Color{0, 1, 0, 1}));
    size_t points = 0;
    // Points are added up over the calls, so the count does not depend on how the discs are shared
    // out among them.
    for (const auto& call : renderer.calls())
        if (call.colour == Color{1, 0, 0, 1}) points += call.points.size();
    EXPECT_EQ(points, 5u * 6 * 3) << "five discs of six triangles";

    system.gameObject().SetActive(false);
    engine::SceneRenderer::Render(renderer);
    // The one call left is the sprite's; the renderer is used again, and its list holds the latest
    // frame only.
    EXPECT_EQ(renderer.calls().size(), 1u) << "a hidden emitter draws nothing";
}

}  // namespace
}  // namespace leverleap::testing
