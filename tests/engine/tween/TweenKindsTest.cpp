// What each kind of tween moves: transform positions, scales and rotations, colour fields
// and plain values, each landing exactly on its end value.

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

namespace tween = engine::tween;
using engine::Color;
using engine::Transform;
using engine::Vec3;
using tween::Ease;

// Runs tweens of different kinds for a known number of frames and compares the values they write
// with hand-worked ones, partway and at the end. A step is a hundredth of a second, so 0.3 seconds
// are 30 steps. Most checks on the way use a linear ease, which makes the expected value a plain
// share of the distance and allows a small tolerance. End values are compared exactly, because a
// tween must land on its target and not merely close to it.
struct Swatch : engine::Component {
    Color colour{0.2f, 0.4f, 0.6f, 1.0f};
};

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    // The tolerance is absolute and applies to each axis by itself. A NaN on any axis fails too,
    // since comparisons with it are false.
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class TweenKindsTest : public HeadlessTest {};

// Under a parent at (10, 1), so that world and local values differ.
TEST_F(TweenKindsTest, TransformTweensMoveTheirOwnAxesAndLandExactly) {
    struct Case {
        const char* name;
        // Returns the tween by reference so that the loop can set the ease on the running tween
        // itself.
        std::function<tween::Tween&(Transform&)> start;
        std::function<Vec3(const Transform&)> read;
        Vec3 end;  // as read; the axes a tween leaves alone keep their start values
    };
    auto world = [](const Transform& t) { return t.position(); };
    auto local = [](const Transform& t) { return t.localPosition(); };
    auto scale = [](const Transform& t) { return t.localScale(); };
    // The lambdas spell out `auto&` because a plain `auto` would return a copy of the tween. Each
    // child starts at local (1, 2, 0), which is world (11, 3, 0). `MoveX` to 3 therefore ends at
    // world (3, 3, 0), while `LocalMoveX` to 3 ends at local (3, 2, 0).
    const Case cases[] = {{"MoveX", [](Transform & t) -> auto& {return tween::MoveX(t, 3, 0.3f);
}
, world, {
    3, 3, 0
}
}  // namespace
, {"MoveY", [](Transform& t) -> auto& {return tween::MoveY(t, 4, 0.3f);
}  // namespace leverleap::testing
, world, {
    11, 4, 0
}
}
, {"Move", [](Transform& t) -> auto& {return tween::Move(t, {3, 4, 5}, 0.3f);
}
, world, {
    3, 4, 5
}
}
, {"LocalMove", [](Transform& t) -> auto& {return tween::LocalMove(t, {3, 4, 5}, 0.3f);
}
, local, {
    3, 4, 5
}
}
, {"LocalMoveX", [](Transform& t) -> auto& {return tween::LocalMoveX(t, 3, 0.3f);
}
, local, {
    3, 2, 0
}
}
, {"LocalMoveY", [](Transform& t) -> auto& {return tween::LocalMoveY(t, 4, 0.3f);
}
, local, {
    1, 4, 0
}
}
, {"Scale", [](Transform& t) -> auto& {return tween::Scale(t, {2, 3, 4}, 0.3f);
}
, scale, {
    2, 3, 4
}
}
, {"Scale uniform", [](Transform& t) -> auto& {return tween::Scale(t, 0.5f, 0.3f);
}
, scale, {
    0.5f, 0.5f, 0.5f
}
}
,
}
;
auto& parent = Make("parent").transform();
parent.SetPosition({10, 1, 0});
for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& t = Make(c.name, &parent).transform();
    t.SetLocalPosition({1, 2, 0});
    // Read through the case's own reader, so that start and end are in the same space and can be
    // averaged. For `MoveX` the middle of 11 and 3 is 7.
    const Vec3 start = c.read(t);
    c.start(t).SetEase(Ease::Linear);
    Step(15);
    EXPECT_TRUE(Near(c.read(t), (start + c.end) * 0.5f));
    // Frame 29 of 30 must not be at the end yet, which pins the landing to the last frame.
    Step(14);
    EXPECT_FALSE(c.read(t) == c.end);
    Step(1);
    EXPECT_EQ(c.read(t), c.end);
}
}

TEST_F(TweenKindsTest, MovesOfDifferentAxesOfOneObjectRunSideBySide) {
    auto& t = Make().transform();
    tween::MoveX(t, 3, 1);
    // Ends at frame 50 while the x move goes on to 100. The y of 4 survives only if the x tween
    // writes its own axis and leaves the others alone.
    tween::MoveY(t, 4, 0.5f);
    Step(100);
    EXPECT_EQ(t.position(), Vec3(3, 4, 0));
}

TEST_F(TweenKindsTest, RotateTurnsEachAxisTheShortWay) {
    struct Case {
        // `turn` is the signed short way in degrees. From 350 to 10 it is +20 through zero, not
        // -340, and from 0 to 270 it is -90.
        Vec3 from, to, turn;
    };
    const Case cases[] = {
        {{0, 0, 350}, {0, 0, 10}, {0, 0, 20}},      {{0, 0, 10}, {0, 0, 350}, {0, 0, -20}},
        {{0, 0, 0}, {0, 0, 270}, {0, 0, -90}},      {{0, 0, 270}, {0, 0, 0}, {0, 0, 90}},
        {{0, 0, 90}, {0, 0, 0}, {0, 0, -90}},       {{0, 0, 0}, {0, 0, 90}, {0, 0, 90}},
        {{350, 0, 10}, {10, 0, 350}, {20, 0, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.z << " to " << c.to.z);
        auto& t = Make().transform();
        t.SetLocalEulerAngles(c.from);
        tween::Rotate(t, c.to, 1).SetEase(Ease::Linear);
        for (float part : {0.25f, 0.5f}) {
            Step(25);
            Vec3 now = t.localEulerAngles();
            // Measured as a difference from the start because the same angle can be read in two
            // ways: halfway from 0 to 270 is -45 or 315, and `DeltaAngle` gives -45 for both.
            Vec3 turned{engine::Mathf::DeltaAngle(c.from.x, now.x),
                        engine::Mathf::DeltaAngle(c.from.y, now.y),
                        engine::Mathf::DeltaAngle(c.from.z, now.z)};
            EXPECT_TRUE(Near(turned, c.turn * part, 1e-3f)) << "at " << part;
        }
        // At the end the angles must equal the ones asked for as written, so 350 may not come back
        // as -10.
        Step(50);
        EXPECT_EQ(t.localEulerAngles(), c.to);
    }
}

TEST_F(TweenKindsTest, RotateTurnsTheWorldRotationOfAChild) {
    auto& parent = Make("parent").transform();
    parent.SetEulerAngles({0, 0, 30});
    auto& child = Make("child", &parent).transform();
    tween::Rotate(child, {0, 0, 350}, 1).SetEase(Ease::Linear);  // from 30: 40 back
    // The child takes its world angle of 30 from the parent. Half of the 40 degrees back leaves it
    // at 10.
    Step(50);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(child.eulerAngles().z, 10), 0, 1e-3f);
    Step(50);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(child.eulerAngles().z, 350), 0, 1e-3f);
    // The target is a world angle, so under a parent at 30 the local one has to be 350 - 30 = 320.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(child.localEulerAngles().z, 320), 0, 1e-3f);
}

TEST_F(TweenKindsTest, FadeMovesOnlyAlphaAndColorToEveryChannel) {
    auto& fading = Make("fading").AddComponent<Swatch>();
    auto& tinting = Make("tinting").AddComponent<Swatch>();
    tween::Fade(fading, fading.colour, 0, 1).SetEase(Ease::Linear);
    tween::ColorTo(tinting, tinting.colour, {1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
    Step(50);
    // Exact comparisons, since a fade must not write these channels at all. The tint's channels
    // are halfway between start and end, such as red at (0.2 + 1) / 2 = 0.6.
    EXPECT_EQ(fading.colour.r, 0.2f);
    EXPECT_EQ(fading.colour.g, 0.4f);
    EXPECT_EQ(fading.colour.b, 0.6f);
    EXPECT_NEAR(fading.colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(tinting.colour.r, 0.6f, 1e-4f);
    EXPECT_NEAR(tinting.colour.g, 0.2f, 1e-4f);
    EXPECT_NEAR(tinting.colour.b, 0.3f, 1e-4f);
    EXPECT_NEAR(tinting.colour.a, 0.75f, 1e-4f);
    fading.colour.r = 0.9f;  // a tint changed by something else while the fade runs
    Step(50);
    // The red set from outside is still 0.9, so the fade writes alpha alone and does not put back
    // a whole colour remembered from its start.
    EXPECT_EQ(fading.colour, (Color{0.9f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(tinting.colour, (Color{1, 0, 0, 0.5f}));
}

// A back curve's overshoot would take a channel past 1 (or below 0) on the way.
TEST_F(TweenKindsTest, ColourChannelsStayWithinZeroAndOneThroughOvershoot) {
    auto& in = Make("in").AddComponent<Swatch>();
    auto& out = Make("out").AddComponent<Swatch>();
    in.colour = {1, 1, 1, 1};
    out.colour = {0, 0, 0, 0};
    // `InBack` first goes backwards, which on the way from 1 to 0 means above 1. `OutBack` runs
    // past its end, which on the way from 0 to 1 is also above 1.
    tween::ColorTo(in, in.colour, {0, 0, 0, 0}, 1).SetEase(Ease::InBack);
    tween::Fade(out, out.colour, 1, 1).SetEase(Ease::OutBack);
    float inMax = 0, outMax = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Step(1);
        for (float v : {in.colour.r, in.colour.g, in.colour.b, in.colour.a}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        EXPECT_LE(out.colour.a, 1.0f);
        inMax = std::max(inMax, in.colour.a);
        // The last frame lands on 1 in any case, so it is left out. Only the overshoot can bring
        // `outMax` to 1 before it.
        if (frame < 99) outMax = std::max(outMax, out.colour.a);
    }
    EXPECT_EQ(inMax, 1.0f) << "InBack first pulls away from the end, held at 1";
    EXPECT_EQ(outMax, 1.0f) << "OutBack passes the end before its last frame, held at 1";
    EXPECT_EQ(in.colour, (Color{0, 0, 0, 0}));
    EXPECT_EQ(out.colour.a, 1.0f);
}

TEST_F(TweenKindsTest, ValueCallsItsSetterEachFrameFromItsStartToItsEnd) {
    auto& owner = Make().AddComponent<Swatch>();
    std::vector<float> values;
    tween::Value(owner, 10, 20, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Step(60);
    // Half a second gives 50 calls, and the ten extra frames add none.
    ASSERT_EQ(values.size(), 50u);
    // The first call comes after one frame of progress, 10 + 10 / 50 = 10.2, so the setter never
    // receives the bare start value. Index 24 is the 25th call, halfway at 15.
    EXPECT_NEAR(values.front(), 10.2f, 1e-4f);
    EXPECT_NEAR(values[24], 15.0f, 1e-4f);
    EXPECT_EQ(values.back(), 20.0f);
}

}  // namespace
}  // namespace leverleap::testing
