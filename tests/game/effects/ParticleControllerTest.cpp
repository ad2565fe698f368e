// The hero's effects in the level: each operation shows its effect, and every effect draws.

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/ParticleController.h"
#include "game/world/CameraZoom.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::GameObject;

// A component that runs routines for a test.
class Idle : public engine::Component {};

class EffectsTest : public GamePlayTest {
protected:
    // The base fixture must be set up first, and the tutorial marked as done before the level
    // loads. The effects pointer is taken from the loaded hero and belongs to that scene, so a
    // test that loads again must fetch it anew.
    void SetUp() override {
        GamePlayTest::SetUp();
        PastTheTutorial();
        LoadLevel();
        effects = player().particle.get();
        ASSERT_NE(effects, nullptr);
    }
    // Whether an effect draws now: its particles live or its shapes show.
    static bool Draws(GameObject& effect) {
        // An object under a hidden parent draws nothing even if it is active itself, so the whole
        // hierarchy is asked.
        if (!effect.activeInHierarchy()) return false;
        for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>()) {
            // Simulate is called before the particles are counted, so the answer does not rest on
            // a renderer having run. One live particle in one system is enough.
            system->Simulate();
            if (!system->particles().empty()) return true;
        }
        // Effects made of plain shapes have no particles to count, so a sprite that is not fully
        // transparent also passes as drawing.
        for (auto* sprite : effect.GetComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->color.a > 0) return true;
        return false;
    }
    ParticleController* effects = nullptr;
};

struct EffectCase {
    const char* name;
    std::function<void(ParticleController&)> play;
    // A pointer to a member is used because the cases are built before a level exists. The test
    // applies it to the loaded controller to reach the actual object.
    engine::Ref<GameObject> ParticleController::*effect;
};

class EffectShowTest : public EffectsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectShowTest, TheOperationShowsAnEffectThatDraws) {
    GameObject& effect = *(effects->*GetParam().effect);
    EXPECT_FALSE(effect.activeSelf()) << "hidden until played";
    GetParam().play(*effects);
    Step(2);
    EXPECT_TRUE(Draws(effect));
    // Played again while shown, it plays again.
    StepSeconds(1.5);
    // After 1.5 s the effect may have run out by itself or may still be showing. In either state a
    // second play must make it draw again.
    GetParam().play(*effects);
    Step(2);
    EXPECT_TRUE(Draws(effect));
}

// Some rows share a part on purpose: "top" and "wood" both show blood_top, while "stoneGlow" and
// "stoneLight" call the same operation and check one of its two objects each. The last argument
// turns each row's name into the test's name, so names must be unique and use only characters
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectShowTest,
    ::testing::Values(
        EffectCase{"trail", [](ParticleController& p) { p.PlayParticleTrail(); },
                   &ParticleController::trail},
        EffectCase{"jump", [](ParticleController& p) { p.PlayParticleJump(); },
                   &ParticleController::jump},
        EffectCase{"impact", [](ParticleController& p) { p.PlayImpactBlood(); },
                   &ParticleController::blood_impact},
        EffectCase{"leverDie", [](ParticleController& p) { p.PlayImpactLeverDie(); },
                   &ParticleController::blood_LeverDie},
        EffectCase{"top", [](ParticleController& p) { p.PlayImpactTop(); },
                   &ParticleController::blood_top},
        EffectCase{"wood",
                   [](ParticleController& p) {
                       p.PlayImpactWood({1, 2});
                   },
                   &ParticleController::blood_top},
        EffectCase{"lever",
                   [](ParticleController& p) {
                       p.PlayImpactLever({1, 2});
                   },
                   &ParticleController::blood_impactLever},
        EffectCase{"trap", [](ParticleController& p) { p.PlayDieTrap(); },
                   &ParticleController::blood_trap},
        EffectCase{"head", [](ParticleController& p) { p.PlayDieTrapHead(); },
                   &ParticleController::blood_head},
        EffectCase{"car", [](ParticleController& p) { p.PlayDieCar(); },
                   &ParticleController::blood_car},
        EffectCase{"carLeft", [](ParticleController& p) { p.PlayerDieRightCar(); },
                   &ParticleController::blood_left},
        EffectCase{"stoneGlow",
                   [](ParticleController& p) { p.AttachStoneLight(p.player->transform()); },
                   &ParticleController::glowStone},
        EffectCase{"stoneLight",
                   [](ParticleController& p) { p.AttachStoneLight(p.player->transform()); },
                   &ParticleController::lightingStone}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EffectsTest, TheSplashesGoWhereTheyAreSentUnrotated) {
    // The splash is first turned by 40 degrees, so the zero angle checked below proves that
    // playing it resets the rotation. Without this line the check would pass on an untouched
    // object.
    effects->blood_top->transform().SetEulerAngles({0, 0, 40});
    effects->PlayImpactWood({3, -1});
    EXPECT_EQ(effects->blood_top->transform().position(), (engine::Vec3{3, -1, 0}));
    EXPECT_NEAR(effects->blood_top->transform().eulerAngles().z, 0, 1e-4f);
    effects->PlayImpactLever({-2, 0.5f});
    EXPECT_EQ(effects->blood_impactLever->transform().position(), (engine::Vec3{-2, 0.5f, 0}));
}

TEST_F(EffectsTest, TheCarsSecondSplashComesLaterAtTheHero) {
    effects->PlayDieCar();
    // The second splash is still off at 0.4 s and on at 0.5 s, so its delay lies between the two.
    // It is found under the hero and at the hero's x, so it would follow him if he moved.
    StepSeconds(0.4);
    EXPECT_FALSE(effects->blood_left->activeSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(effects->blood_left->activeSelf());
    EXPECT_EQ(effects->blood_left->transform().parent(), &player().transform());
    const engine::Vec3 at = effects->blood_left->transform().position();
    EXPECT_NEAR(at.x, player().transform().position().x, 1e-4f);
}

TEST_F(EffectsTest, TheStoneGoesOutWhenItStrikes) {
    effects->AttachStoneLight(player().transform());
    effects->PauseStone();
    EXPECT_FALSE(effects->glowStone->activeSelf());
    EXPECT_FALSE(effects->lightingStone->activeSelf());
}

TEST_F(EffectsTest, LightningStrikesEveryOneAndAHalfSecondsUntilTheSequenceEnds) {
    auto& caller = Make("Caller").AddComponent<Idle>();
    // PlayLighting is a routine run by whoever starts it, here the caller. The shake of a strike
    // runs on the effects component instead, which is why the two routine counts are read from
    // different objects.
    caller.StartRoutine(effects->PlayLighting());
    GameObject& bolt = *effects->lighting;
    EXPECT_TRUE(bolt.activeSelf());
    StepSeconds(0.25);
    auto* zoom = engine::Camera::main()->GetComponent<CameraZoom>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_GE(effects->runningRoutineCount(), 1) << "the strike's shake";
    // The clock now stands at 1.25 s, just past the bolt's 1.2 s of light. The next 0.3 s bring it
    // to 1.55 s, just past the second strike at 1.5 s.
    StepSeconds(1.0);
    EXPECT_FALSE(bolt.activeSelf()) << "out after 1.2 s";
    StepSeconds(0.3);
    EXPECT_TRUE(bolt.activeSelf()) << "the next strike, 1.5 s after the first";

    effects->PauseParticle();
    EXPECT_TRUE(effects->check);
    EXPECT_FALSE(bolt.activeSelf());
    EXPECT_FALSE(player().gameObject().activeSelf()) << "the hero is hidden";
    // Three seconds would cover two more strikes at the usual pace. The caller's count of 0 shows
    // that the routine has ended rather than kept waiting with its bolt hidden.
    StepSeconds(3);
    EXPECT_FALSE(bolt.activeSelf()) << "no new bolt";
    EXPECT_EQ(caller.runningRoutineCount(), 0);
}

// The tutorial's first shot of level 1: a trail all the way, dust at the landing.
TEST_F(GamePlayTest, ALaunchLaysATrailAndTheLandingPutsItOutWithDust) {
    // This test uses the base fixture because EffectsTest skips the tutorial, and the shot needs
    // it. The waits compare the clock with a slack of 1e-9 so that a rounded sum just below 2.0
    // does not cost an extra frame and shift the shot.
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    ParticleController& effects = *player().particle;
    while (runner.seconds() + 1e-9 < 2.0) Step();
    Hold();
    while (runner.seconds() + 1e-9 < 4.5) Step();
    Release();
    bool flew = false, dusted = false;
    // The loop ends at the first dust after the trail was seen, or after 150 frames, so a launch
    // that never lands fails the test instead of hanging it.
    for (int frame = 0; frame < 150 && !dusted; ++frame) {
        Step();
        if (effects.trail->activeSelf()) {
            flew = true;
            // Each frame with a visible trail is also passed through the scene renderer, so the
            // drawing code runs on a trail in motion without needing a window.
            engine::NullRenderer renderer;
            engine::SceneRenderer::Render(renderer);
        }
        // Dust counts only once the trail has been seen, so an earlier puff cannot be taken for
        // the landing.
        dusted = effects.jump->activeSelf() && flew;
    }
    EXPECT_TRUE(flew);
    ASSERT_TRUE(dusted);
    EXPECT_EQ(game().score, 1) << "a safe landing";
    EXPECT_FALSE(effects.trail->activeSelf());
    StepSeconds(1.05);
    EXPECT_FALSE(effects.jump->activeSelf()) << "the dust settles after a second";
}

}  // namespace
}  // namespace leverleap::testing
