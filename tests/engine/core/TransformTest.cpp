// World and local values through the parent chain, and child order.

#include <gmock/gmock.h>

#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Quaternion;
using engine::Vec3;

// Moves, turns, scales and reparents transforms, then compares world and local values, child order
// and the lists of reported changes. Vectors are matched with a tolerance of 0.0001 on each axis,
// because rotations leave small rounding errors. The change lists gather entries until they are
// taken, so those tests empty them first to drop what building the objects left behind.
MATCHER_P(Near, expected, "") {
    return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f &&
           std::fabs(arg.z - expected.z) < 1e-4f;
}

class TransformTest : public HeadlessTest {};

TEST_F(TransformTest, AChildFollowsItsParentsPositionRotationAndScale) {
    auto& parent = Make("parent").transform();
    auto& child = Make("child", &parent).transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and then
    // moved by the parent's (10, 0, 0).
    EXPECT_THAT(child.position(), Near(Vec3(10, 2, 0)));
    EXPECT_NEAR(child.eulerAngles().z, 90, 1e-3);

    child.SetPosition({10, -4, 0});
    // The same steps backwards: the offset from the parent is (0, -4, 0), turned back it is (-4,
    // 0, 0), and divided by the scale (-2, 0, 0).
    EXPECT_THAT(child.localPosition(), Near(Vec3(-2, 0, 0)));
    EXPECT_THAT(parent.InverseTransformPoint(child.position()), Near(child.localPosition()));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    auto& a = Make("a").transform();
    auto& b = Make("b").transform();
    a.SetPosition({3, 4, 0});
    b.SetPosition({1, 1, 0});
    b.SetParent(&a);
    EXPECT_THAT(b.position(), Near(Vec3(1, 1, 0)));
    // The world place is kept, so the local one becomes the difference: (1, 1) - (3, 4) = (-2,
    // -3).
    EXPECT_THAT(b.localPosition(), Near(Vec3(-2, -3, 0)));
    // With false the local values are kept instead, and without a parent they become the world
    // position, so the object jumps.
    b.SetParent(nullptr, false);
    EXPECT_THAT(b.position(), Near(Vec3(-2, -3, 0)));
}

TEST_F(TransformTest, EulerAnglesRoundTripInEveryQuadrant) {
    const Vec3 angles[] = {{0, 0, 0},   {0, 0, 45},   {0, 0, 280},  {30, 0, 0},
                           {0, 180, 0}, {10, 20, 30}, {350, 100, 5}};
    for (Vec3 a : angles) {
        Vec3 back = Quaternion::Euler(a).eulerAngles();
        Quaternion q1 = Quaternion::Euler(a), q2 = Quaternion::Euler(back);
        // Different triples may name one rotation; compare what they do to a vector.
        EXPECT_THAT(q1 * Vec3(1, 2, 3), Near(q2 * Vec3(1, 2, 3)))
            << a.x << "," << a.y << "," << a.z;
    }
    EXPECT_NEAR(Quaternion::Euler({0, 0, 280}).eulerAngles().z, 280, 1e-3);
    // A negative angle reads back as its positive equivalent: -80 + 360 = 280.
    EXPECT_NEAR(Quaternion::Euler({0, 0, -80}).eulerAngles().z, 280, 1e-3);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeMoved) {
    auto& root = Make("root").transform();
    for (const char* name : {"a", "b", "c"}) Make(name, &root);
    // Reads the children anew on each call, so one helper shows the order after every change.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root.childCount(); ++i) s += root.GetChild(i)->gameObject().name;
        return s;
    };
    EXPECT_EQ(names(), "abc");
    root.GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    // An index past the end gives nullptr rather than a failure.
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.Find("b")->GetSiblingIndex(), 2);
    // Child 0 is "c" by now; once it has become a root, the others close up and keep their order.
    root.GetChild(0)->SetParent(nullptr);
    EXPECT_EQ(names(), "ab");
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    auto& a = Make("a").transform();
    auto& b = Make("b", &a).transform();
    // Refused without changing anything: a loop of parents would leave a walk up the chain without
    // an end.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace leverleap::testing

namespace leverleap::testing {
namespace {

// While watched, each transform that changes is handed over once, until the next hand-over;
// one destroyed meanwhile reads nullptr instead of dangling.
TEST_F(TransformTest, WhatMovedIsHandedOverOnceAndADestroyedOneReadsNull) {
    auto& still = Make("still").transform();
    auto& mover = Make("mover").transform();
    auto& doomed = Make("doomed").transform();
    std::vector<engine::Transform*> moved;
    engine::Transform::WatchMoves(true);
    engine::Transform::TakeMoved(moved);
    mover.SetPosition({1, 0, 0});
    mover.SetLocalScale({2, 2, 1});
    doomed.SetPosition({3, 0, 0});
    engine::Transform::TakeMoved(moved);
    // The mover changed twice but is listed once, in the place of its first change.
    EXPECT_EQ(moved, (std::vector<engine::Transform*>{&mover, &doomed}));
    // Taking replaces the vector's contents, so the earlier entries do not linger.
    engine::Transform::TakeMoved(moved);
    EXPECT_TRUE(moved.empty()) << "nothing moved since";

    doomed.SetPosition({4, 0, 0});
    // A new parent counts as a move of the child, though not of the parent that receives it.
    mover.SetParent(&still);
    engine::Destroy(doomed.gameObject());
    Step();  // destroyed and freed at the end of the frame
    Step();
    engine::Transform::TakeMoved(moved);
    // The destroyed transform may have left a null entry; dropping it lets the rest be compared
    // directly.
    std::erase(moved, nullptr);
    EXPECT_EQ(moved, (std::vector<engine::Transform*>{&mover}));
    (void)still;
}

// Watching a transform watches those above it: a change of any of them is handed over once,
// a change elsewhere not at all; moved under another parent, it has the new parents watched.
TEST_F(TransformTest, WatchedChangesAreThoseOnAndAboveAWatchedTransform) {
    auto& grand = Make("grand").transform();
    auto& parent = Make("parent", &grand).transform();
    auto& leaf = Make("leaf", &parent).transform();
    auto& sibling = Make("sibling", &parent).transform();
    auto& other = Make("other").transform();
    leaf.WatchChanges();
    // Watching the leaf marks the whole chain above it, but not its sibling or an unrelated root.
    EXPECT_TRUE(grand.watchesChanges() && parent.watchesChanges());
    EXPECT_FALSE(sibling.watchesChanges() || other.watchesChanges());
    std::vector<engine::Transform*> changed;
    engine::Transform::TakeWatchedChanges(changed);

    grand.SetPosition({1, 0, 0});
    leaf.SetLocalPosition({2, 0, 0});
    leaf.SetLocalScale({2, 2, 1});
    sibling.SetPosition({3, 0, 0});
    other.SetEulerAngles({0, 0, 30});
    engine::Transform::TakeWatchedChanges(changed);
    // A change is listed for the transform it was made on: moving grand does not add parent or
    // leaf, although their world places shift with it.
    EXPECT_EQ(changed, (std::vector<engine::Transform*>{&grand, &leaf}));
    engine::Transform::TakeWatchedChanges(changed);
    EXPECT_TRUE(changed.empty()) << "nothing changed since";

    parent.SetParent(&other);
    EXPECT_TRUE(other.watchesChanges());
    // Discards whatever the reparenting itself reported, so that the next list holds only the move
    // of the new parent.
    engine::Transform::TakeWatchedChanges(changed);
    other.SetPosition({0, 4, 0});
    engine::Transform::TakeWatchedChanges(changed);
    EXPECT_EQ(changed, (std::vector<engine::Transform*>{&other}));
}

}  // namespace
}  // namespace leverleap::testing
