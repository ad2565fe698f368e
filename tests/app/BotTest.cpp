// The bot's flight model against the real level, and the bot and level checker commands.

#include <gtest/gtest.h>

#include <cmath>

#include "app/BotPilot.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/hazards/BlockController.h"
#include "game/level/ShotSimulator.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;
using Verdict = ShotOutcome::Verdict;

// A board from x 0 to 2, its top at y 0, and the ground far below.
ShotWorld OneBoard(const std::string& tag) {
    ShotWorld world;
    world.obstacles.push_back({{0, -0.2f}, {2, 0}, tag, false, 1});
    world.obstacles.push_back({{-50, -10.4f}, {50, -9.6f}, "Ground", false, -1});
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
        {"Lever1", 0.03f, Verdict::Died},  // on the near edge
        {"Lever1", 0.05f, Verdict::Landed},
        {"Lever1", 1.81f, Verdict::Died},  // too close to the far end: the lever tips
        {"Lever1", 1.79f, Verdict::Landed},
        {"finish", 0.01f, Verdict::Won},
        {"finish", 1.89f, Verdict::Won},
        {"finish", 1.95f, Verdict::Died},   // past the platform's far end
        {"LeverDie", 1.0f, Verdict::Died},  // the weight end
    };
    for (const Case& c : cases) {
        const ShotOutcome outcome = DropAt(OneBoard(c.tag), c.footX);
        EXPECT_EQ(outcome.verdict, c.verdict)
            << c.tag << " at " << c.footX << ": " << outcome.cause;
    }
}

TEST(ShotSimulator, FlightsThatMissEndOnTheGroundOrAgainstASide) {
    ShotWorld world = OneBoard("Lever1");
    EXPECT_EQ(DropAt(world, -1).cause, "Ground");
    // Flying low into the board's near side: the body meets it before the foot is over it.
    const ShotOutcome side = SimulateShot(world, {-2, -0.6f}, {6, 2});
    EXPECT_EQ(side.verdict, Verdict::Died);
    EXPECT_EQ(side.cause, "side of Lever1");
}

// A moving block is judged by the whole box it sweeps, wherever it is at the time of the
// shot: the model cannot know where it will be when the hero gets there.
class MovingBlockModelTest : public HeadlessTest {
protected:
    BlockController& Block(Direction direction, Vec2 at) {
        auto& object = Make("Block");
        object.tag = "stone";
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
            if (o.tag == "stone") return &o;
        return nullptr;
    }
};

TEST_F(MovingBlockModelTest, TheWholeTravelIsTakenInEveryDirectionAndPhase) {
    struct Case {
        Direction direction;
        Vec2 min, max;  // the swept box of a 0.5 block starting at (0, 0) going 2 that way
    } cases[] = {
        {Direction::up, {-0.25f, -0.25f}, {0.25f, 2.25f}},
        {Direction::down, {-0.25f, -2.25f}, {0.25f, 0.25f}},
        {Direction::left, {-2.25f, -0.25f}, {0.25f, 0.25f}},
        {Direction::right, {-0.25f, -0.25f}, {2.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        BlockController& block = Block(c.direction, {0, 0});
        // Before it starts, a little way out, and on its way back.
        for (float seconds : {0.0f, 0.6f, 1.5f}) {
            if (seconds > 0) StepSeconds(seconds);
            const ShotWorld world = ShotWorldFromScene(nullptr);
            const ShotObstacle* stone = Stone(world);
            ASSERT_NE(stone, nullptr);
            const std::string where = "direction " + std::to_string(static_cast<int>(c.direction)) +
                                      " after " + std::to_string(seconds) + " s";
            EXPECT_LE(stone->min.x, c.min.x + 1e-4f) << where;
            EXPECT_LE(stone->min.y, c.min.y + 1e-4f) << where;
            EXPECT_GE(stone->max.x, c.max.x - 1e-4f) << where;
            EXPECT_GE(stone->max.y, c.max.y - 1e-4f) << where;
            // No more than a frame's overshoot beyond the travel.
            EXPECT_GE(stone->min.x, c.min.x - 0.05f) << where;
            EXPECT_LE(stone->max.x, c.max.x + 0.05f) << where;
            EXPECT_GE(stone->min.y, c.min.y - 0.05f) << where;
            EXPECT_LE(stone->max.y, c.max.y + 0.05f) << where;
        }
        block.gameObject().SetActive(false);
    }
}

TEST_F(MovingBlockModelTest, AFlightThroughThePathDiesWhereverTheBlockIsNow) {
    Block(Direction::right, {0, 0});
    StepSeconds(0.3f);  // the block is near its start, 0.3 of the way out
    ShotWorld world = ShotWorldFromScene(nullptr);
    world.obstacles.push_back({{-50, -10.4f}, {50, -9.6f}, "Ground", false, -1});
    // Dropped onto the far end of its path, where the block is not at the moment.
    const ShotOutcome far = SimulateShot(world, {1.9f, 3}, {0, 0});
    EXPECT_EQ(far.verdict, Verdict::Died);
    EXPECT_EQ(far.cause, "stone");
    // Beside the path, the flight goes on to the ground.
    EXPECT_EQ(SimulateShot(world, {3.2f, 3}, {0, 0}).cause, "Ground");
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
                engine::SettingsStore::SetInt("Wave", level);
                engine::SettingsStore::SetInt("NEW_PLAYER", 1);
                engine::SettingsStore::SetInt("hint_tutorial", 1);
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
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunLeverleap(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

}  // namespace
}  // namespace leverleap::testing
