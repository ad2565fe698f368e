// The bot's flight model against the real level, and the bot and level checker commands.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "app/BotPilot.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Tags.h"
#include "game/hazards/BlockController.h"
#include "game/level/ShotSimulator.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;
using Verdict = ShotOutcome::Verdict;

// A board from x 0 to 2, its top at y 0, and the ground far below.
ShotWorld OneBoard(const std::string& tag) {
    ShotWorld world;
    world.obstacles.push_back({{0, -0.2f}, {2, 0}, tag, false, 1});
    world.obstacles.push_back({{-50, -10.4f}, {50, -9.6f}, tags::Ground, false, -1});
    return world;
}

// Drops the hero straight down onto the board with his foot at x.
ShotOutcome DropAt(const ShotWorld& world, float x) {
    return SimulateShot(world, {x, 1.5f}, {0, 0});
}

TEST(ShotSimulator, LandingVerdictsFollowTheBoardRules) {
    struct Case {
        const char* tag;
        float footX;
        Verdict verdict;
    } cases[] = {
        {tags::Lever1, 0.03f, Verdict::Died},  // on the near edge
        {tags::Lever1, 0.05f, Verdict::Landed},
        {tags::Lever1, 1.81f, Verdict::Died},  // too close to the far end: the lever tips
        {tags::Lever1, 1.79f, Verdict::Landed},
        {tags::finish, 0.01f, Verdict::Won},
        {tags::finish, 1.89f, Verdict::Won},
        {tags::finish, 1.95f, Verdict::Died},   // past the platform's far end
        {tags::LeverDie, 1.0f, Verdict::Died},  // the weight end
    };
    for (const Case& c : cases) {
        const ShotOutcome outcome = DropAt(OneBoard(c.tag), c.footX);
        EXPECT_EQ(outcome.verdict, c.verdict)
            << c.tag << " at " << c.footX << ": " << outcome.cause;
    }
}

TEST(ShotSimulator, FlightsThatMissEndOnTheGroundOrAgainstASide) {
    ShotWorld world = OneBoard(tags::Lever1);
    EXPECT_EQ(DropAt(world, -1).cause, tags::Ground);
    // Flying low into the board's near side: the body meets it before the foot is over it.
    const ShotOutcome side = SimulateShot(world, {-2, -0.6f}, {6, 2});
    EXPECT_EQ(side.verdict, Verdict::Died);
    EXPECT_EQ(side.cause, "side of Lever1");
}

// A moving block is met where it will be when the hero gets there: the model takes its
// travel, its cycle and where in it it is from the real block.
class MovingBlockModelTest : public HeadlessTest {
protected:
    BlockController& Block(Direction direction, Vec2 at) {
        auto& object = Make("Block");
        object.tag = tags::stone;
        object.transform().SetPosition({at.x, at.y, 0});
        object.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        auto& block = object.AddComponent<BlockController>();
        block.direction = direction;
        block.moveDistance = 2;
        block.speed = 0.5f;
        return block;
    }
    static const ShotObstacle* Stone(const ShotWorld& world) {
        for (const ShotObstacle& o : world.obstacles)
            if (o.tag == tags::stone) return &o;
        return nullptr;
    }
};

TEST_F(MovingBlockModelTest, ItsBoxLaterIsWhereTheRealBlockGoes) {
    for (Direction direction :
         {Direction::up, Direction::down, Direction::left, Direction::right}) {
        BlockController& block = Block(direction, {0, 0});
        // Read before it starts, a little way out, and on its way back.
        for (float first : {0.0f, 0.6f, 2.7f}) {
            if (first > 0) StepSeconds(first);
            const ShotWorld world = ShotWorldFromScene(nullptr);
            const ShotObstacle* stone = Stone(world);
            ASSERT_NE(stone, nullptr);
            EXPECT_FLOAT_EQ(stone->period, 4.0f);
            const ShotObstacle model = *stone;
            float later = 0;
            // Over what a shot is planned ahead: a hold, a drop and a flight.
            for (float wait : {0.0f, 0.5f, 1.3f, 1.1f, 0.9f}) {
                StepSeconds(wait);
                later += wait;
                const engine::Vec3 real = block.transform().position();
                const Vec2 centre = (model.min + model.max) / 2 + model.OffsetAt(later);
                const std::string where =
                    "direction " + std::to_string(static_cast<int>(direction)) + ", read at " +
                    std::to_string(first) + " s, " + std::to_string(later) + " s later";
                // A frame's step past each end it turns at is all it may be off by.
                EXPECT_NEAR(centre.x, real.x, 0.05f) << where;
                EXPECT_NEAR(centre.y, real.y, 0.05f) << where;
            }
        }
        block.gameObject().SetActive(false);
    }
}

TEST_F(MovingBlockModelTest, AFlightThroughThePathDiesOnlyWhenTheBlockIsThere) {
    Block(Direction::right, {0, 0});
    StepSeconds(0.3f);
    ShotWorld world = ShotWorldFromScene(nullptr);
    world.obstacles.push_back({{-50, -10.4f}, {50, -9.6f}, tags::Ground, false, -1});
    // Dropped onto the far end of its path: the hero reaches the block's height after about
    // 0.5 s, and the block is at the far end 1.7 s from now (4 s a cycle).
    const ShotPath path = TraceShot(world, {1.9f, 3}, {0, 0});
    EXPECT_EQ(path.outcome.cause, tags::Ground);
    int deaths = 0, clear = 0;
    for (int tenth = 0; tenth < 40; ++tenth) {
        const float delay = static_cast<float>(tenth) / 10;
        const ShotOutcome full = SimulateShot(world, {1.9f, 3}, {0, 0}, 6, delay);
        // The quick test the checker runs agrees with the full flight at every moment.
        EXPECT_EQ(ClearOfMoving(world, path, delay), full.cause != tags::stone) << delay << " s";
        (full.cause == tags::stone ? deaths : clear)++;
        if (delay > 1.0f && delay < 1.2f) {
            EXPECT_EQ(full.cause, tags::stone) << delay;
        }
        if (delay > 3.0f) {
            EXPECT_EQ(full.cause, tags::Ground) << delay;
        }
    }
    EXPECT_GT(deaths, 0);
    EXPECT_GT(clear, 0);
    EXPECT_TRUE(CrossesMoving(world, path));
    // Beside the path, no moment of its cycle matters.
    EXPECT_FALSE(CrossesMoving(world, TraceShot(world, {3.2f, 3}, {0, 0})));
}

class BotLevelTest : public GamePlayTest {
protected:
    // Plays one shot from the first lever with the bot's hand; the
    // verdict as the game gives it.
    Verdict PlayFirstShot(BotShot shot) {
        GameDataController& store = *GameDataController::dataController;
        const int before = store.GetWave();
        pilot.forced = shot;
        for (int frame = 0; frame < 1200; ++frame) {
            pilot.BeforeFrame();
            Step();
            if (store.GetWave() > before) return Verdict::Won;
            if (Game::instance && Game::instance->score >= 1) return Verdict::Landed;
            // Knocked down counts at once: what follows a fall is the deaths' own business.
            const Player* hero = Player::instance.get();
            if (pilot.deaths() > 0 || (hero && hero->ragdoll && hero->ragdoll->applied))
                return Verdict::Died;
        }
        return Verdict::Unclear;
    }

    BotPilot pilot;
};

TEST_F(BotLevelTest, ChargeMassesAreTheBarsOwnSteps) {
    PastTheTutorial();
    LoadLevel();
    const std::vector<float> masses = ChargeMasses();
    std::vector<float> seen;
    float last = game().mass;
    Hold();
    if (game().mass != last) seen.push_back(last = game().mass);
    for (int frame = 0; frame < 200 && seen.size() < 40; ++frame) {
        Step();
        if (game().mass != last) seen.push_back(last = game().mass);
    }
    ASSERT_EQ(seen.size(), 40u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], masses[i]) << i;
    EXPECT_GE(masses.back(), 10.0f);
}

// The model's verdict for shots across the whole range agrees with the level's own, except
// within one physics step of a fatal edge.
TEST_F(BotLevelTest, ModelVerdictsAgreeWithTheGame) {
    int compared = 0;
    for (int level : {1, 3, 5}) {
        for (int angle : {22, 30, 38, 45, 52, 60, 68, 75}) {
            for (size_t index : {3u, 15u, 28u, 40u, 55u, 70u}) {
                engine::SettingsStore::SetInt(keys::Wave, level);
                engine::SettingsStore::SetInt(keys::NEW_PLAYER, 1);
                engine::SettingsStore::SetInt(keys::hint_tutorial, 1);
                pilot = BotPilot{};
                LoadLevel();
                const float mass = ChargeMasses()[index];
                const engine::Transform* standing = LayoutUnitOf(player().leverOnPlayer.get());
                ASSERT_NE(standing, nullptr);
                const ShotOutcome predicted =
                    SimulateShot(ShotWorldFromScene(standing), player().transform().position().xy(),
                                 LaunchVelocity(angle, mass, game().b));
                const Verdict real = PlayFirstShot({angle, mass, 0});
                PointerUp();  // the bot may have just pressed a game-over button
                Step();
                // Contacts are found once a physics step, so a foot within one step's travel
                // of an edge may be judged either way.
                const float oneStep = std::fabs(LaunchVelocity(angle, mass, game().b).x) *
                                      engine::Time::fixedDeltaTime;
                if (predicted.verdict == Verdict::Unclear || std::fabs(predicted.margin) < oneStep)
                    continue;
                ++compared;
                EXPECT_EQ(predicted.verdict, real)
                    << "level " << level << ", " << angle << " deg, mass " << mass
                    << ": model says " << predicted.cause << " at x " << predicted.hero.x
                    << " margin " << predicted.margin << " unit " << predicted.unit
                    << " real hero x " << player().transform().position().x;
            }
        }
    }
    EXPECT_GE(compared, 100) << "too few shots were clear enough to compare";
}

// A level whose first gap has a box rising and falling across the flights: the model,
// reading the block where it is at the launch, agrees with the game on shots that pass it
// and on shots it strikes.
TEST_F(BotLevelTest, ModelVerdictsAgreeWithTheGamePastAMovingBlock) {
    TempDir content;
    std::filesystem::copy(LEVERLEAP_TEST_CONTENT_DIR, content.path(),
                          std::filesystem::copy_options::recursive);
    content.Write("Level/Level2.json", R"({
        "levers": [{"x": 0, "y": -1.5, "first": true}, {"x": 5.0, "y": -1.5}],
        "finish": {"x": 10.3, "y": -1.3}, "start": {"x": -3.8, "y": -1.3},
        "hazards": [{"kind": "box", "x": 2.4, "y": -0.6, "width": 0.6, "height": 0.6,
                     "move": {"direction": "up", "speed": 0.45, "distance": 2.6}}]})");
    engine::Resources::SetRoot(content.path());
    int compared = 0, struck = 0, passed = 0;
    for (int angle : {34, 40, 46, 52, 58}) {
        for (size_t index : {20u, 30u, 40u, 50u}) {
            for (int wait : {0, 37, 81, 130}) {
                PastTheTutorial(2);
                pilot = BotPilot{};
                LoadLevel();
                StepSeconds(static_cast<float>(wait) / 100);  // a later moment of the cycle
                const float mass = ChargeMasses()[index];
                const engine::Transform* standing = LayoutUnitOf(player().leverOnPlayer.get());
                ASSERT_NE(standing, nullptr);
                pilot.forced = BotShot{angle, mass, 0};
                // Up to the launch: the frame the weight strikes and is hidden.
                std::optional<ShotWorld> world;
                Vec2 hero;
                for (int frame = 0; frame < 1200 && !world; ++frame) {
                    hero = player().transform().position().xy();
                    pilot.BeforeFrame();
                    Step();
                    if (!game().weight->activeSelf()) world = ShotWorldFromScene(standing);
                }
                ASSERT_TRUE(world) << "the shot was never launched";
                const Vec2 velocity = LaunchVelocity(angle, mass, game().b);
                const ShotOutcome predicted = SimulateShot(*world, hero, velocity);
                // Only verdicts that do not hang on the launch's frame, nor on a landing
                // within one physics step of an edge.
                const ShotOutcome early = SimulateShot(*world, hero, velocity, 6, -0.04f);
                const ShotOutcome late = SimulateShot(*world, hero, velocity, 6, 0.04f);
                const float oneStep = std::fabs(velocity.x) * engine::Time::fixedDeltaTime;
                Verdict real = Verdict::Unclear;
                for (int frame = 0; frame < 600 && real == Verdict::Unclear; ++frame) {
                    pilot.BeforeFrame();
                    Step();
                    if (Game::instance->score >= 1) real = Verdict::Landed;
                    const Player* body = Player::instance.get();
                    if (pilot.deaths() > 0 || (body && body->ragdoll && body->ragdoll->applied))
                        real = Verdict::Died;
                }
                PointerUp();
                Step();
                if (predicted.verdict == Verdict::Unclear || early.cause != predicted.cause ||
                    late.cause != predicted.cause ||
                    (predicted.cause != tags::box && std::fabs(predicted.margin) < oneStep))
                    continue;
                ++compared;
                (predicted.cause == tags::box ? struck : passed)++;
                EXPECT_EQ(predicted.verdict, real)
                    << angle << " deg, mass " << mass << ", " << wait << " cs later: model says "
                    << predicted.cause << " at x " << predicted.hero.x;
            }
        }
    }
    // Both kinds of shot were put to the game.
    EXPECT_GE(struck, 5);
    EXPECT_GE(passed, 10);
    EXPECT_GE(compared, 30);
}

TEST(BotCommand, WinsTheFirstLevelsFromAFreshProfile) {
    const ProgramRun run = RunLeverleap("bot --levels 1-5");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    for (int level = 1; level <= 5; ++level)
        EXPECT_NE(run.out.find(std::to_string(level) + "      won"), std::string::npos) << run.out;
}

TEST(BotCommand, WrongArgumentsAreRefusedWithOneLine) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"bot", "--levels A-B is required"},
        {"bot --levels 5-2", "is not a range"},
        {"bot --levels x", "is not a range"},
        {"bot --fast", "unknown argument '--fast'"},
        {"check-levels --min-degrees -1", "is not a number"},
        {"check-levels --what", "unknown argument '--what'"},
        {"check-levels --min-seconds soon", "is not a number"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunLeverleap(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

}  // namespace
}  // namespace leverleap::testing
