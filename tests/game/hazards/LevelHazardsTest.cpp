// Hazards and gems in the level format: what the reader accepts and refuses, what the
// builders make of them, what the shipped levels hold, and what a hazard does to the hero.

#include <set>

#include "engine/core/Json.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/effects/GemInGame.h"
#include "game/effects/ParticleController.h"
#include "game/hazards/BlockController.h"
#include "game/hazards/FallingRock.h"
#include "game/level/DataLevel.h"
#include "game/level/InitLever.h"
#include "game/level/LevelLayout.h"
#include "game/level/LevelPrefabs.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

// Follows hazards, gems and falling rocks from the JSON text of a level to their effect on the
// hero. Read() completes a small level text and hands it to the reader, whose result or one-line
// refusal is checked; BuildHazard is given definitions filled in by hand, without any JSON. The
// play tests load whole levels, look objects up by their path under Map, and drop the hero onto a
// rock or a hazard. kHead is left without its closing brace, so that a test can add further keys
// to it.
constexpr const char* kHead =
    R"({"levers": [{"x": 0, "y": -1.5, "first": true}], "finish": {"x": 9, "y": -1.3},
        "start": {"x": -3, "y": -1})";

// Joins kHead, the tail and the closing brace, so a tail is either empty or starts with a comma.
// Text that is not JSON fails the test here at once, so a slip in a tail cannot pass for a refusal
// by ReadLevelDef.
std::optional<LevelDef> Read(const std::string& tail, std::string* error = nullptr) {
    auto json = engine::ParseJson(std::string(kHead) + tail + "}");
    EXPECT_TRUE(json) << tail;
    return json ? ReadLevelDef(*json, error) : std::nullopt;
}

TEST(HazardReader, ReadsHazardsWithTheirMotionAndGems) {
    auto level = Read(R"(, "hazards": [{"kind": "spike", "x": 2, "y": -2.2, "width": 1.2},
        {"kind": "box", "x": 4, "y": 1, "move": {"direction": "down", "speed": 0.5,
         "distance": 0.4}}], "gems": [{"x": 1, "y": 0.5}, {"x": 3, "y": 1.5}])");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->hazards.size(), 2u);
    EXPECT_EQ(level->hazards[0].kind, HazardKind::spike);
    EXPECT_FLOAT_EQ(level->hazards[0].width, 1.2f);
    EXPECT_EQ(level->hazards[0].direction, Direction::stay);
    EXPECT_EQ(level->hazards[1].kind, HazardKind::box);
    EXPECT_EQ(level->hazards[1].direction, Direction::down);
    EXPECT_FLOAT_EQ(level->hazards[1].distance, 0.4f);
    ASSERT_EQ(level->gems.size(), 2u);
    EXPECT_FLOAT_EQ(level->gems[1].y, 1.5f);
    auto bare = Read("");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->hazards.empty() && bare->gems.empty()) << "both are optional";
}

struct BadTail {
    const char* tail;
    const char* reason;
};

class HazardRefusalTest : public ::testing::TestWithParam<BadTail> {};

// The reason is searched for as a part of the message, so the wording around it is free; a message
// left empty fails the first search.
TEST_P(HazardRefusalTest, RefusesWithOneLine) {
    std::string error;
    EXPECT_FALSE(Read(GetParam().tail, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Hazards and gems are numbered from 0 in the messages. Each tail breaks one rule only, so the
// reason found belongs to that rule. A width of 0 is refused as well as a negative speed.
INSTANTIATE_TEST_SUITE_P(
    Refusals, HazardRefusalTest,
    ::testing::Values(
        BadTail{R"(, "hazards": {})", "\"hazards\" is not a list"},
        BadTail{R"(, "hazards": [{"x": 1, "y": 1}])", "hazard 0: \"kind\" is missing"},
        BadTail{R"(, "hazards": [{"kind": "lava", "x": 1, "y": 1}])", "\"lava\" is not spike"},
        BadTail{R"(, "hazards": [{"kind": 3, "x": 1, "y": 1}])", "\"kind\" is not a text"},
        BadTail{R"(, "hazards": [{"kind": "wood", "y": 1}])", "\"x\" is missing"},
        BadTail{R"(, "hazards": [{"kind": "wood", "x": 1, "y": 1, "width": 0}])",
                "\"width\" is out of range"},
        BadTail{R"(, "hazards": [{"kind": "wood", "x": 1, "y": 1, "move": 2}])",
                "\"move\" is not an object"},
        BadTail{R"(, "hazards": [{"kind": "wood", "x": 1, "y": 1, "move": {"direction": "in"}}])",
                "\"in\" is not stay, up"},
        BadTail{R"(, "hazards": [{"kind": "wood", "x": 1, "y": 1, "move": {"speed": -1}}])",
                "move: \"speed\" is out of range"},
        BadTail{R"(, "gems": [{"x": 1}])", "gem 0: \"y\" is missing"},
        BadTail{R"(, "gems": 5)", "\"gems\" is not a list"}));

// What a kind is built into: the tag on its object, and whether its collider is a trigger or
// solid.
struct KindCase {
    HazardKind kind;
    const char* tag;
    bool trigger;
};

class HazardBuildTest : public HeadlessTest, public ::testing::WithParamInterface<KindCase> {};

// One definition is built twice, first at rest and then with a motion, so the two objects differ
// only by what the motion adds.
TEST_P(HazardBuildTest, ItsColliderCarriesTheTagTheHeroReactsTo) {
    HazardDef def;
    def.kind = GetParam().kind;
    def.x = 2;
    def.y = -1;
    engine::GameObject& still = BuildHazard(nullptr, def, "Still");
    EXPECT_EQ(still.tag, GetParam().tag);
    auto* box = still.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isTrigger(), GetParam().trigger);
    // At rest it gets no controller at all, rather than one set to stay.
    EXPECT_FALSE(still.GetComponent<BlockController>());
    EXPECT_EQ(still.transform().position(), (engine::Vec3{2, -1, 0}));

    // Only direction and distance are added; the speed keeps HazardDef's default, so the check
    // after half a second asks just that the block has left x = 2 to the right.
    def.direction = Direction::right;
    def.distance = 1;
    engine::GameObject& moving = BuildHazard(nullptr, def, "Moving");
    auto* block = moving.GetComponent<BlockController>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->direction, Direction::right);
    auto* body = moving.GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic()) << "it pushes what it meets and falls for nothing";
    StepSeconds(0.5);
    EXPECT_GT(moving.transform().position().x, 2.1f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HazardBuildTest,
                         ::testing::Values(KindCase{HazardKind::spike, tags::spike, false},
                                           KindCase{HazardKind::wood, tags::Wood, true},
                                           KindCase{HazardKind::box, tags::box, true},
                                           KindCase{HazardKind::stone, tags::stone, false}));

// Counts are summed over levels 1 to maxLevel, so no single level has to hold everything. The sets
// keep each kind and direction once: four spikes add 1 to kinds, not 4.
TEST_F(GamePlayTest, TheShippedLevelsHoldGemsEveryKindOfHazardAndBlocksInFourDirections) {
    auto data = DataLevel::Load();
    ASSERT_TRUE(data);
    std::set<HazardKind> kinds;
    std::set<Direction> directions;
    size_t gems = 0, rocks = 0;
    for (int n = 1; n <= data->maxLevel; ++n) {
        std::string error;
        auto level = LoadLevelDef(n, &error);
        ASSERT_TRUE(level) << error;
        gems += level->gems.size();
        rocks += level->rocks.size();
        for (const HazardDef& h : level->hazards) {
            kinds.insert(h.kind);
            // stay is left out, since the set is compared with exactly the four moving directions.
            if (h.direction != Direction::stay) directions.insert(h.direction);
        }
    }
    EXPECT_GE(gems, 10u);
    EXPECT_GE(rocks, 5u);
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(directions, (std::set<Direction>{Direction::up, Direction::down, Direction::left,
                                               Direction::right}));
}

TEST_F(GamePlayTest, ALoadedLevelNumbersItsHazardsAndGemsWithTheRest) {
    PastTheTutorial(4);
    LoadLevel();
    engine::GameObject& layout = Object("Map/Level4");
    EXPECT_TRUE(engine::GameObject::Find("Map/Level4/Hazard0"));
    GemInGame* gem = Object("Map/Level4/Gem0").GetComponent<GemInGame>();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->diamondMultiple, 100);
    EXPECT_GT(layout.transform().childCount(), 6);
}

// A falling-rock pick-up of the layout: a trigger numbered with the rest, that pays its gems
// to the hero flying through it and is gone.
TEST_F(GamePlayTest, ALoadedLevelBuildsItsFallingRocksThatPayTheHeroOnce) {
    PastTheTutorial(9);
    LoadLevel();
    engine::GameObject& rock = Object("Map/Level9/Rock0");
    EXPECT_TRUE(rock.GetComponent<InitLever>());
    ASSERT_TRUE(rock.GetComponent<FallingRock>());
    auto* trigger = rock.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger()) << "the hero flies through it";
    GameDataController& store = *GameDataController::dataController;
    const int before = store.GetDiamond();
    // Read now, while the rock exists: the component is gone with it by the time the sum is
    // checked.
    const int pays = rock.GetComponent<FallingRock>()->gemPerCoin;
    const engine::Vec3 at = rock.transform().position();
    player().rb->SetPosition({at.x, at.y + 1.5f});
    player().rb->SetVelocity({0, 0});
    // The rock is looked up by path each frame because the reference must not be used once the
    // object is destroyed; 100 frames is the limit if the hero misses it.
    for (int frame = 0; frame < 100 && engine::GameObject::Find("Map/Level9/Rock0"); ++frame)
        Step();
    EXPECT_FALSE(engine::GameObject::Find("Map/Level9/Rock0"));
    EXPECT_EQ(store.GetDiamond(), before + pays);
}

// effect is a pointer to member, so the table can name a splash before any ParticleController
// exists; the test applies it to the hero's own controller once the level is loaded.
struct BlowCase {
    HazardKind kind;
    engine::Ref<engine::GameObject> ParticleController::*effect;
};

class HazardBlowTest : public GamePlayTest, public ::testing::WithParamInterface<BlowCase> {};

// The hero dropped onto a hazard away from the levers: its blow shows its splash.
TEST_P(HazardBlowTest, AFallOntoAHazardShowsItsSplash) {
    PastTheTutorial();
    LoadLevel();
    HazardDef def;
    def.kind = GetParam().kind;
    def.x = -6;
    def.y = -1.9f;
    def.width = 1;
    BuildHazard(&Object("Map").transform(), def, "TestHazard");
    // The same x as the hazard and 1.9 above it, with no speed, so he comes straight down on it.
    player().rb->SetPosition({-6, 0});
    player().rb->SetVelocity({0, 0});
    ParticleController& effects = *player().particle;
    bool shown = false;
    for (int frame = 0; frame < 150 && !shown; ++frame) {
        Step();
        // Checked after each frame rather than at the end, so a splash that is soon hidden again
        // still counts.
        shown = (effects.*GetParam().effect)->activeSelf();
    }
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Blows, HazardBlowTest,
    ::testing::Values(BlowCase{HazardKind::stone, &ParticleController::blood_impact},
                      BlowCase{HazardKind::spike, &ParticleController::blood_LeverDie},
                      BlowCase{HazardKind::wood, &ParticleController::blood_top},
                      BlowCase{HazardKind::box, &ParticleController::blood_top}));

}  // namespace
}  // namespace leverleap::testing
