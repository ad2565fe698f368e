// The hero: the arrow's swing, the launch factor, launches that must not happen.

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "game/core/EventDispatcher.h"
#include "game/effects/ParticleController.h"
#include "game/services/LevelConfigCheck.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;

struct AimCase {
    float startFake;
    int start;
    int dir;
    int steps;
    int expectAngle;
    int expectDir;
};

class AimTest : public GamePlayTest, public ::testing::WithParamInterface<AimCase> {};

// Rising from 25 the shown angle lags the exact one: 25 after two steps, 26 after the
// third; the swing turns once it reaches 75 going up and 20 going down.
TEST_P(AimTest, TheArrowSteps) {
    const AimCase c = GetParam();
    PastTheTutorial();
    LoadLevel();
    Player& hero = player();
    hero.stopArrow = false;
    hero.forceAngleFake = c.startFake;
    hero.forceAngle = c.start;
    hero.angleDir = c.dir;
    hero.step = 3;
    for (int i = 0; i < c.steps; ++i) hero.AimAngle();
    EXPECT_EQ(hero.forceAngle, c.expectAngle);
    EXPECT_EQ(hero.angleDir, c.expectDir);
}

INSTANTIATE_TEST_SUITE_P(
    Swing, AimTest,
    ::testing::Values(AimCase{25, 25, 1, 2, 25, 1}, AimCase{25, 25, 1, 3, 26, 1},
                      AimCase{74.4f, 74, 1, 1, 74, 1}, AimCase{74.4f, 74, 1, 2, 75, -1},
                      AimCase{20.6f, 21, -1, 1, 21, -1}, AimCase{20.6f, 21, -1, 2, 20, 1}));

struct LaunchCase {
    float dx;  // lever x - hero x
    float a, b;
    float expectK;
};

class LaunchTest : public GamePlayTest, public ::testing::WithParamInterface<LaunchCase> {};

// dx = 0 gives a + b; beyond the half width it gives b.
TEST_P(LaunchTest, TheLaunchSpeedFollowsThePlaceOnTheLever) {
    const LaunchCase c = GetParam();
    PastTheTutorial();
    LoadLevel();
    Player& hero = player();
    ASSERT_TRUE(hero.leverOnPlayer);
    engine::Transform& lever = *hero.leverOnPlayer;
    const float half =
        lever.gameObject().GetComponent<engine::SpriteRenderer>()->bounds().size.x / 2;
    EXPECT_FLOAT_EQ(Player::LaunchFactor(c.dx, half, c.a, c.b), c.expectK);

    // Through a launch with the default "0,1": the speed is 1.5 x the weight's mass.
    if (c.a == 0 && c.b == 1) {
        hero.rb->SetPosition({lever.position().x - c.dx, hero.rb->position().y});
        game().weightBody->SetMass(8);
        hero.JumpPlayer(45);
        EXPECT_NEAR(hero.rb->velocity().magnitude(), 1.5f * 8 * c.expectK, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Factor, LaunchTest,
                         ::testing::Values(LaunchCase{0, 0.5f, 1, 1.5f}, LaunchCase{5, 0.5f, 1, 1},
                                           LaunchCase{-5, 0.5f, 1, 1}, LaunchCase{0, 0, 1, 1},
                                           LaunchCase{5, 0, 1, 1}));

// The weight strikes after a blow: in the frame of the blow or a frame later. His own body
// is out of the simulation from the blow on, and neither launches him or the ragdoll.
class NoLaunchAfterABlow : public GamePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoLaunchAfterABlow, WhileTheRagdollHasTheHero) {
    const int framesAfter = GetParam();
    PastTheTutorial();
    LoadLevel();
    Player& hero = player();
    game().weightBody->SetMass(8);
    hero.diePlayer->RagDollAfterDie();
    ASSERT_TRUE(hero.ragdoll->applied);
    Step(framesAfter);
    engine::Rigidbody2D* own = hero.GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(!own || !own->simulated()) << "his own body is out of the simulation";
    engine::Rigidbody2D* root = hero.ragdoll->RootRigidbody();
    ASSERT_NE(root, nullptr);
    const engine::Vec2 thrown = root->velocity();
    const engine::Vec2 ownBefore = own ? own->velocity() : engine::Vec2{};
    const engine::Vec3 at = hero.transform().position();
    hero.leftFoot->checkLerver = true;  // the blow came from a lever
    const size_t plays = engine::Audio::nullDevice()->plays().size();
    hero.JumpPlayer(45);  // the weight struck
    EXPECT_EQ(root->velocity(), thrown) << "the ragdoll is not launched either";
    Step();
    EXPECT_TRUE(hero.stopArrow);
    own = hero.GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(!own || !own->simulated()) << "his own body is not taken in by the launch";
    if (own) {
        EXPECT_EQ(own->velocity(), ownBefore) << "nor is it launched";
    }
    EXPECT_LT((hero.transform().position() - at).magnitude(), 0.05f) << "no launch moved him";
    EXPECT_FALSE(hero.particle->trail->activeSelf()) << "no trail behind a thrown body";
    for (size_t i = plays; i < engine::Audio::nullDevice()->plays().size(); ++i)
        EXPECT_EQ(engine::Audio::nullDevice()->plays()[i].clip.rfind("jump", 0), std::string::npos)
            << "no launch sound";
    EXPECT_TRUE(hero.leftFoot->checkLerver) << "the foot judges no landing of this flight";
}

INSTANTIATE_TEST_SUITE_P(Frames, NoLaunchAfterABlow, ::testing::Values(0, 1),
                         [](const auto& param) {
                             return param.param == 0 ? std::string("InTheBlowsFrame")
                                                     : std::string("AFrameLater");
                         });

TEST_F(GamePlayTest, WithNoLeverUnderHimTheLaunchFactorIsB) {
    PastTheTutorial();
    LoadLevel();
    Player& hero = player();
    hero.leverOnPlayer = nullptr;
    game().weightBody->SetMass(6);
    hero.JumpPlayer(90);
    EXPECT_NEAR(hero.rb->velocity().y, 1.5f * 6, 1e-3f);
    EventDispatcher::Instance().PostEvent(
        EventID::OnPlayerJumpOutLever0);  // no collider to switch off
    Step();
}

// The launch uses the factors the level started with, the ones its aim line is drawn
// with: a fetch landing mid-level takes effect at the next level.
TEST_F(GamePlayTest, AFetchedLevelConfigTakesEffectAtTheNextLevel) {
    UseShotTableOfTheFirst(4);  // "0,1.1" breaks a later level
    engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(
        dir.Write("cfg.json", R"({"level_config_player": "0,1.1"})"), 5, 3600));
    PastTheTutorial();
    LoadLevel();
    Make("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();  // as the home scene holds it
    // The fetch lands while this run plays, and the value is judged winnable.
    StepSeconds(0.5 + LevelConfigCheck::kVerdictAfterSeconds);
    auto launchSpeedWithNoLever = [&] {
        player().leverOnPlayer = nullptr;  // the factor is then b alone
        game().weightBody->SetMass(6);
        player().JumpPlayer(90);
        return player().rb->velocity().y;
    };
    EXPECT_NEAR(launchSpeedWithNoLever(), 1.5f * 6 * 1, 1e-3f) << "changed mid-level";
    engine::SceneManager::LoadScene(kGamePlayScreen);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(game().b, 1.1f);
    EXPECT_NEAR(launchSpeedWithNoLever(), 1.5f * 6 * 1.1f, 1e-3f);
}

// A fetched "level_config_player" under which a lever of a shipped level has no winning
// shot is refused, with one warning naming the key: the default stays, in every level of
// the run. ("0.2,0.6" leaves the first levels winnable and breaks level 4.)
TEST_F(GamePlayTest, ALevelConfigUnderWhichALeverCannotBeWonIsRefused) {
    for (const char* value : {"1,1", "0,0.7", "0.2,0.6"}) {
        SCOPED_TRACE(value);
        engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(
            dir.Write("cfg.json", std::string(R"({"level_config_player": ")") + value + R"("})"), 5,
            3600));
        TuloRemoteConfig::isInit = false;
        PastTheTutorial(1);
        LoadLevel();
        Make("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
        StepSeconds(0.5 + LevelConfigCheck::kVerdictAfterSeconds);  // fetched and judged
        const auto warnings = [&] {
            int n = 0;
            for (const auto& line : log.lines())
                if (line.level == engine::LogLevel::Warning &&
                    line.text.find("level_config_player \"" + std::string(value) + "\" refused") !=
                        std::string::npos)
                    ++n;
            return n;
        };
        for (int run = 0; run < 2; ++run) {
            engine::SceneManager::LoadSceneNow(kGamePlayScreen);
            StepSeconds(1.5);
            EXPECT_FLOAT_EQ(game().a, 0) << "run " << run;
            EXPECT_FLOAT_EQ(game().b, 1) << "run " << run;
        }
        EXPECT_EQ(warnings(), 1);
    }
}

// The reading itself, whatever lets a value through to it: two finite numbers or "0,1"
// with one warning a value.
TEST_F(GamePlayTest, TheLevelConfigIsReadAsTwoFiniteNumbersOrFallsBack) {
    const struct {
        const char* text;
        float a, b;
        bool warns;
    } cases[] = {
        {"0,1", 0, 1, false},         {"0.5,1.25", 0.5f, 1.25f, false},
        {"-0.2, 2", -0.2f, 2, false}, {"1,1 ", 1, 1, false},
        {"fast", 0, 1, true},         {"1,", 0, 1, true},
        {",1", 0, 1, true},           {"1,2,3", 0, 1, true},
        {"inf,1", 0, 1, true},        {"1,nan", 0, 1, true},
        {"1;2", 0, 1, true},          {"", 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const int before = log.Count(engine::LogLevel::Warning);
        const auto [a, b] = Player::LevelConfig(c.text);
        EXPECT_FLOAT_EQ(a, c.a);
        EXPECT_FLOAT_EQ(b, c.b);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), before + (c.warns ? 1 : 0));
        Player::LevelConfig(c.text);  // read again at the next level: no second warning
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), before + (c.warns ? 1 : 0));
    }
}

TEST_F(GamePlayTest, ALevelConfigThatIsNotTwoNumbersFallsBackWithOneWarning) {
    std::string error;
    engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(
        dir.Write("cfg.json", R"({"level_config_player": "fast"})"), 5, 3600));
    PastTheTutorial();
    LoadLevel();
    Make("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();  // as the home scene holds it
    StepSeconds(0.5);  // the fetch lands while this run plays
    engine::SceneManager::LoadScene(kGamePlayScreen);
    StepSeconds(1.5);
    EXPECT_EQ(game().a, 0);
    EXPECT_EQ(game().b, 1);
    EXPECT_TRUE(game().isAllowInitWeight);  // the set-up went on
    player().JumpPlayer(45);
    int warnings = 0;
    std::string seen;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("level_config_player") != std::string::npos) {
            ++warnings;
            seen += line.text + "\n";
        }
    EXPECT_EQ(warnings, 1) << seen;
}

}  // namespace
}  // namespace leverleap::testing
