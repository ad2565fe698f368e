// Bodies: gravity, mass, frozen rotation, the transform kept in step both ways, and bodies
// added and removed while the game runs.

#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

namespace leverleap::testing {
namespace {

using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;

// Adds nothing to HeadlessTest and only groups the cases that take no parameter; each one builds
// its own bodies, so none relies on what another left in the world.
class RigidbodyTest : public HeadlessTest {};

class FallTest : public HeadlessTest, public ::testing::WithParamInterface<float> {};

// Runs once per gravity scale listed below. With scale 2.25 the formula gives 0.5 x 2.25 x 9.81 x
// 9 = 99.3 units after 3 seconds, and a speed of 66.2 downwards.
TEST_P(FallTest, ABodyFallsHalfGravityScaleGTSquaredAfterTSeconds) {
    const float scale = GetParam();
    const double t = 3;
    Rigidbody2D& rb = MakeBody("stone", {0, 0});
    rb.SetGravityScale(scale);
    StepSeconds(t);
    double fallen = -rb.transform().position().y;
    double expected = 0.5 * scale * 9.81 * t * t;
    // The simulation adds up finite steps, so the distance strays from the formula by roughly one
    // step's length as a share of t. One percent leaves room for that at 3 seconds; a much shorter
    // t would need a wider margin.
    EXPECT_NEAR(fallen, expected, 0.01 * expected);
    EXPECT_NEAR(rb.velocity().y, -scale * 9.81 * t, 1e-3 * expected);
}
INSTANTIATE_TEST_SUITE_P(GravityScales, FallTest, ::testing::Values(1.0f, 2.0f, 2.25f));

TEST_F(RigidbodyTest, GravityIsReadAtEveryStepAndTheThirdDimensionsIsItsOwn) {
    EXPECT_EQ(Physics2D::gravity, Vec2(0, -9.81f));
    EXPECT_EQ(Physics2D::gravity3D, 9.81f);
    Rigidbody2D& rb = MakeBody("feather", {0, 0});
    // Gravity is changed after the body was made, so a body that had copied the value at creation
    // would still fall and fail the exact comparison below.
    Physics2D::gravity = {0, 0};
    StepSeconds(1);
    EXPECT_EQ(rb.position(), Vec2(0, 0));
}

TEST_F(RigidbodyTest, TheMassIsTheOneSetWhateverTheShapeSize) {
    Rigidbody2D& big = MakeBody("big", {0, 0}, {3, 3});
    Rigidbody2D& small = MakeBody("small", {5, 0}, {0.2f, 0.2f});
    // The boxes have areas of 9 and 0.04, so a mass worked out from the shape would differ widely
    // between them. With the mass set to 4, an impulse of 8 must give both 8 / 4 = 2 units per
    // second, readable without a step in between.
    for (Rigidbody2D* rb : {&big, &small}) {
        rb->SetMass(4);
        rb->AddForce({8, 0}, engine::ForceMode2D::Impulse);
        EXPECT_NEAR(rb->velocity().x, 2, 1e-5) << rb->gameObject().name;
        EXPECT_EQ(rb->mass(), 4);
    }
}

TEST_F(RigidbodyTest, AFrozenBodyNeverTurns) {
    // Each lands on the corner of a post under its right half and tips over, unless frozen.
    Rigidbody2D& free = MakeBody("free", {-2, 1});
    Rigidbody2D& frozen = MakeBody("frozen", {2, 1});
    // The free box spans x from -2.5 to -1.5 and this post from -1.7 to -1.5, so the support lies
    // wholly right of the box's centre at -2 and the landing turns it. The other pair repeats the
    // same offsets 4 units to the right. The drop is 1 unit, about 0.45 s, so both have landed
    // within the first second.
    MakeBox("post", {-1.6f, -1}, {0.2f, 1});
    MakeBox("post", {2.4f, -1}, {0.2f, 1});
    frozen.SetFreezeRotation(true);
    StepSeconds(1);
    EXPECT_NE(free.rotation(), 0);
    EXPECT_EQ(frozen.rotation(), 0);
    // Freezing must also hold against a spin set directly by code, not only against one that comes
    // from a contact.
    frozen.SetAngularVelocity(90);
    StepSeconds(0.5);
    EXPECT_NE(free.rotation(), 0);
    EXPECT_EQ(frozen.rotation(), 0);
    EXPECT_EQ(frozen.transform().eulerAngles().z, 0);
}

TEST_F(RigidbodyTest, AStepWritesPositionAndRotationToTheTransform) {
    Rigidbody2D& rb = MakeBody("spinner", {1, 2});
    // Puts the object at a depth the 2D body knows nothing of; x and y stay as they were, so only
    // z is at stake when the step writes back.
    rb.transform().SetPosition({1, 2, 5});
    Physics2D::gravity = {0, 0};
    rb.SetVelocity({1, 0});
    rb.SetAngularVelocity(90);
    StepSeconds(1);
    engine::Vec3 p = rb.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_EQ(p.z, 5) << "z is the transform's own";
    // Damping of 0.05 slows the spin from 90 to about 85.6 degrees per second, so the angle after
    // one second is near 87.8. That is within 3 of 85.5, while an undamped 90 would be 4.5 away
    // and fail.
    EXPECT_NEAR(rb.transform().eulerAngles().z, 90 * 0.95f, 3) << "angular damping 0.05";
}

TEST_F(RigidbodyTest, ABodyFollowsItsTransformWhenCodeMovesIt) {
    Rigidbody2D& rb = MakeBody("box", {0, 0});
    // Physics steps on every other frame, so two frames are the least that is sure to contain one
    // step.
    Step(2);
    rb.transform().SetPosition({10, 20, 0});
    Step(2);
    EXPECT_NEAR(rb.position().x, 10, 1e-4);
    // The margin is wider than for x because gravity already pulls the body during the step that
    // carries it there.
    EXPECT_NEAR(rb.position().y, 20, 0.01);
    EXPECT_TRUE(Physics2D::Raycast({10, 25}, {0, -1}));
}

// The transform is read only when it or one above it changed; a body asleep is no exception.
TEST_F(RigidbodyTest, ASleepingBodyMovedByCodeIsCarriedThere) {
    MakeBox("ground", {0, -0.5f}, {20, 1});
    Rigidbody2D& rb = MakeBody("box", {0, 0.5f});
    StepSeconds(3);
    ASSERT_FALSE(rb.IsAwake()) << "it came to rest on the ground";
    rb.transform().SetPosition({5, 4, 0});
    Step(2);
    EXPECT_NEAR(rb.position().x, 5, 1e-4);
    EXPECT_NEAR(rb.position().y, 4, 0.01);
    // The ground lies under this ray too, so a hit alone would prove nothing: the moved box has
    // its top near 4.5, the ground at 0. Only a point above 3 shows that the shape went along with
    // the body.
    EXPECT_TRUE(Physics2D::Raycast({5, 8}, {0, -1}).point.y > 3);
}

TEST_F(RigidbodyTest, ABodyFollowsWhenAnObjectAboveItIsMoved) {
    engine::GameObject& holder = Make("holder");
    Rigidbody2D& rb = MakeBody("box", {0, 0});
    rb.transform().SetParent(&holder.transform());
    // Without gravity the body has no motion of its own, so both axes can be held to 1e-4.
    rb.SetGravityScale(0);
    Step(2);
    holder.transform().SetPosition({7, 3, 0});
    Step(2);
    EXPECT_NEAR(rb.position().x, 7, 1e-4);
    EXPECT_NEAR(rb.position().y, 3, 1e-4);
}

// The tween changes only the transform, and the kinematic body has to turn that into a motion that
// pushes. The lever's top is at y = 0.1 and the box is 0.25 from centre to edge, hence its resting
// height of 0.35.
TEST_F(RigidbodyTest, ATweenedKinematicLeverThrowsWhatStandsOnIt) {
    // A 2 x 0.2 lever turning about its centre; a box resting on its right end.
    engine::BoxCollider2D& lever = MakeBox("lever", {0, 0}, {2, 0.2f});
    Rigidbody2D& pivot = lever.gameObject().AddComponent<Rigidbody2D>();
    pivot.SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D& box = MakeBody("box", {0.7f, 0.35f}, {0.5f, 0.5f});
    StepSeconds(1);
    ASSERT_NEAR(box.position().y, 0.35f, 0.02f);

    engine::tween::Rotate(lever.transform(), {0, 0, 80}, 0.5f);
    float fastestUp = 0;
    // The throw is brief and gravity slows the box right after it, so the highest speed is
    // gathered frame by frame instead of being read at the end. The frames must outlast the 0.5 s
    // tween, as the lever is expected at its final angle afterwards.
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        fastestUp = std::max(fastestUp, box.velocity().y);
    }
    EXPECT_NEAR(pivot.rotation(), 80, 0.5f);
    EXPECT_NEAR(lever.transform().eulerAngles().z, 80, 0.5f);
    // The end moves at up to 2 x 80 degrees / 0.5 s = 5.6 rad/s; 0.7 from the pivot that is
    // almost 4 units per second. A teleported lever would give the box next to nothing.
    EXPECT_GT(fastestUp, 2.5f);
    EXPECT_EQ(pivot.velocity(), Vec2(0, 0)) << "the drive leaves no velocity behind";
}

// A jump of 5 units in one step is compared exactly: the body must land on the very value the
// transform was given, write the same value back, and keep no speed from the trip.
TEST_F(RigidbodyTest, AKinematicBodyMovedFarInOneStepIsCarriedThereAtOnce) {
    Rigidbody2D& rb = MakeBody("car", {0, 0});
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    rb.transform().SetPosition({-5, 0, 0});
    Step(2);
    EXPECT_EQ(rb.position(), Vec2(-5, 0));
    EXPECT_EQ(rb.transform().position().x, -5);
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));
}

TEST_F(RigidbodyTest, RemovingTheComponentDestroysTheBodyAndTheColliderStaysAsStatic) {
    // Taken before anything is made, so the later counts hold whatever the scene already contains.
    const int before = Physics2D::bodyCount();
    Rigidbody2D& rb = MakeBody("hero", {0, 5});
    EXPECT_EQ(Physics2D::bodyCount(), before + 1) << "one body holds the collider";
    engine::GameObject& hero = rb.gameObject();
    Step(10);
    engine::Destroy(rb);
    Step();
    EXPECT_EQ(hero.GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(Physics2D::bodyCount(), before + 1) << "the collider's own static body";
    auto* collider = hero.GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    // The hero has fallen a little from 5 by now, so the height is read here and compared with
    // itself after 20 more frames.
    float y = hero.transform().position().y;
    Step(20);
    EXPECT_EQ(hero.transform().position().y, y) << "static now";

    // A new body is added later and takes the collider back.
    Rigidbody2D& again = hero.AddComponent<Rigidbody2D>();
    again.SetFreezeRotation(true);
    // Checked with no step in between: adding the component must take the collider over at once,
    // and the count stays the same because its static body goes.
    EXPECT_EQ(collider->attachedRigidbody(), &again);
    EXPECT_EQ(Physics2D::bodyCount(), before + 1);
    Step(20);
    EXPECT_LT(hero.transform().position().y, y);

    engine::Destroy(hero);
    Step();
    EXPECT_EQ(Physics2D::bodyCount(), before) << "no body left behind";
}

TEST_F(RigidbodyTest, ChildCollidersArePartOfTheBodyAbove) {
    Rigidbody2D& rb = MakeBody("hero", {0, 0});
    engine::GameObject& foot = Make("foot", &rb.transform());
    foot.transform().SetLocalPosition({0, -0.6f, 0});
    auto& trigger = foot.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({0.3f, 0.1f});
    trigger.SetTrigger(true);
    EXPECT_EQ(trigger.attachedRigidbody(), &rb);
    StepSeconds(0.5);
    EXPECT_NEAR(foot.transform().position().y, rb.position().y - 0.6f, 1e-4);
    // The trigger spans 0.65 to 0.55 below the body's centre and the box's own bottom is at 0.5,
    // so a ray from below meets the foot first. This needs queries to see triggers.
    EXPECT_TRUE(Physics2D::Raycast({0, rb.position().y - 2}, {0, 1}).collider == &trigger);

    // Moved out from under the body, the foot is a static trigger of its own.
    foot.transform().SetParent(nullptr);
    Step(2);
    EXPECT_EQ(trigger.attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, AHiddenBodyLeavesTheSimulationAndComesBackAsItWas) {
    Rigidbody2D& rb = MakeBody("box", {0, 0});
    rb.SetVelocity({0, -1});
    rb.gameObject().SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(rb.position(), Vec2(0, 0));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
    rb.gameObject().SetActive(true);
    StepSeconds(0.1);
    // The speed of 1 set before hiding covers 0.1 units in this time and gravity adds about 0.05.
    // A body that came back at rest would fall only those 0.05 and fail.
    EXPECT_LT(rb.position().y, -0.1f);
}

// Out of the simulation the body and its box stay made but meet nothing and do not move;
// taken back in, it starts from where its transform was put meanwhile.
TEST_F(RigidbodyTest, ABodyOutOfTheSimulationKeepsItsShapeAndComesBackFromItsTransform) {
    Rigidbody2D& rb = MakeBody("box", {0, 0});
    const int bodies = Physics2D::bodyCount();
    rb.SetSimulated(false);
    rb.SetVelocity({0, -1});
    StepSeconds(1);
    EXPECT_EQ(rb.position(), Vec2(0, 0)) << "not falling";
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1})) << "not found by a query";
    EXPECT_EQ(Physics2D::bodyCount(), bodies) << "still made";

    rb.transform().SetPosition({3, 2, 0});
    rb.transform().SetEulerAngles({0, 0, 30});
    rb.SetSimulated(true);
    EXPECT_EQ(rb.position(), Vec2(3, 2)) << "at once, before any step";
    EXPECT_NEAR(rb.rotation(), 30, 1e-4f);
    auto hit = Physics2D::Raycast({3, 5}, {0, -1});
    ASSERT_TRUE(hit) << "in the world again";
    EXPECT_EQ(&hit.collider->gameObject(), &rb.gameObject());
    StepSeconds(0.1);
    // As the fall from rest would be only about 0.05, passing 0.1 also shows that the speed set
    // while the body was out has been kept.
    EXPECT_LT(rb.position().y, 2 - 0.1f) << "falling";
}

TEST_F(RigidbodyTest, ChangingTheTypeKeepsMassAndPosition) {
    Rigidbody2D& rb = MakeBody("stone", {0, 0});
    rb.SetMass(3);
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    StepSeconds(0.5);
    EXPECT_EQ(rb.position(), Vec2(0, 0)) << "gravity does not move a kinematic body";
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    rb.AddForce({3, 0}, engine::ForceMode2D::Impulse);
    // An impulse of 3 on a mass of 3 gives 1 unit per second; a mass reset by either change of
    // type would give another speed.
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
}

}  // namespace
}  // namespace leverleap::testing
