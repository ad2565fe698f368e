// Moving obstacles: to and fro between their start and moveDistance away.

#include "engine/core/Time.h"
#include "game/hazards/BlockController.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

// Puts a single BlockController on a fresh object and steps the clock to see where it has got to.
// Block() fills in the public fields before the first frame; after that frame posFrom, posTo and
// moveVector are set, and the block travels between the two ends. One crossing takes 1 / speed
// seconds whatever the distance, so the tests look at the half, the turn and the return. The edge
// cases are a direction of stay, a distance of 0 and a time scale of 0.
class BlockTest : public HeadlessTest {
protected:
    BlockController& Block(Direction direction, float distance, float speed, Vec3 at = {}) {
        auto& object = Make("Block");
        object.transform().SetPosition(at);
        auto& block = object.AddComponent<BlockController>();
        block.direction = direction;
        block.moveDistance = distance;
        block.speed = speed;
        return block;
    }
    static Vec3 At(const BlockController& b) { return b.transform().position(); }
};

struct Leg {
    Direction direction;
    Vec3 unit;
};

class BlockLegTest : public BlockTest, public ::testing::WithParamInterface<Leg> {};

// Out to the far end in one second at moveDistance x speed a second, back in the next.
TEST_P(BlockLegTest, GoesOutAlongItsDirectionAndComesBack) {
    const Vec3 start{1, -1, 0};
    BlockController& block = Block(GetParam().direction, 1.5f, 1, start);
    Step();
    EXPECT_EQ(block.posFrom, start);
    EXPECT_EQ(block.posTo, start + GetParam().unit * 1.5f);
    EXPECT_EQ(block.moveVector, GetParam().unit * 1.5f);
    StepSeconds(0.5);
    // The block covers 1.5 x 1 units a second, so half a second gives 0.75; the frame already
    // stepped above is covered by the tolerance.
    const Vec3 half = At(block) - start;
    EXPECT_NEAR(half.x, GetParam().unit.x * 0.75f, 0.03f);
    EXPECT_NEAR(half.y, GetParam().unit.y * 0.75f, 0.03f);
    StepSeconds(0.5);
    const Vec3 out = At(block) - start;
    EXPECT_NEAR(out.x, GetParam().unit.x * 1.5f, 0.03f);
    EXPECT_NEAR(out.y, GetParam().unit.y * 1.5f, 0.03f);
    StepSeconds(1);
    const Vec3 back = At(block) - start;
    EXPECT_NEAR(back.x, 0, 0.05f);
    EXPECT_NEAR(back.y, 0, 0.05f);
    StepSeconds(0.2);
    const Vec3 again = At(block) - start;
    // The dot product with the unit vector is the distance travelled along the leg, so one check
    // serves all four directions: 0.2 s at 1.5 a second is about 0.3.
    EXPECT_GT(again.x * GetParam().unit.x + again.y * GetParam().unit.y, 0.1f)
        << "heading out again";
}

INSTANTIATE_TEST_SUITE_P(Directions, BlockLegTest,
                         ::testing::Values(Leg{Direction::up, {0, 1, 0}},
                                           Leg{Direction::down, {0, -1, 0}},
                                           Leg{Direction::left, {-1, 0, 0}},
                                           Leg{Direction::right, {1, 0, 0}}));

TEST_F(BlockTest, LeftFromZeroReachesMinusTwoThenComesBackThenHeadsLeftAgain) {
    BlockController& block = Block(Direction::left, 2, 1);
    StepSeconds(1);
    EXPECT_NEAR(At(block).x, -2, 0.05f);
    StepSeconds(1);
    EXPECT_NEAR(At(block).x, 0, 0.05f);
    StepSeconds(0.2);
    EXPECT_LT(At(block).x, -0.1f);
}

TEST_F(BlockTest, StayNeverMoves) {
    BlockController& block = Block(Direction::stay, 3, 4, {2, 1, 0});
    StepSeconds(2);
    EXPECT_EQ(At(block), (Vec3{2, 1, 0}));
    // dir still at 1 means no turn was made, unlike a block with a distance of 0, which turns each
    // frame.
    EXPECT_EQ(block.dir, 1);
    EXPECT_EQ(block.posTo, block.posFrom);
}

TEST_F(BlockTest, NoDistanceStaysInPlaceReversingEveryFrame) {
    BlockController& block = Block(Direction::up, 0, 1);
    Step();
    const int first = block.dir;
    Step();
    EXPECT_EQ(block.dir, -first);
    Step();
    EXPECT_EQ(block.dir, first);
    EXPECT_EQ(At(block), (Vec3{0, 0, 0}));
}

TEST_F(BlockTest, APausedGameHoldsTheBlock) {
    BlockController& block = Block(Direction::right, 2, 1);
    StepSeconds(0.5);
    const float x = At(block).x;
    engine::Time::timeScale = 0;
    StepSeconds(1);
    EXPECT_EQ(At(block).x, x);
    // timeScale is static and would outlast this test's block; the check above is an EXPECT, so
    // this line is reached even when it fails.
    engine::Time::timeScale = 1;
}

}  // namespace
}  // namespace leverleap::testing
