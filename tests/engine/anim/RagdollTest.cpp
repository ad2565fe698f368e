// The ragdoll: a body per bone hinged together, the skeleton following the bodies, the mix
// back to the animation, and nothing left in the world once it is removed.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Physics2D;
using engine::SkeletonRagdoll2D;

class RagdollTest : public HeadlessTest {
protected:
    // The ground box is 1 high and centred at y -0.5, so its top lies at y 0, the height the tests
    // measure against. The closing Step lets the components start before a test uses them.
    void SetUp() override {
        engine::GameObject& ground = Make("ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider2D>().SetSize({20, 1});
        engine::GameObject& hero = Make("hero");
        hero.transform().SetPosition({0, 2, 0});
        skeleton = &hero.AddComponent<engine::SkeletonAnimation>("hero", "Char20");
        ragdoll = &hero.AddComponent<SkeletonRagdoll2D>();
        Step();
    }
    // The found bone is passed on unchecked, so the name must be one the skeleton has.
    engine::Vec2 BoneAt(const char* bone) const {
        return skeleton->BoneWorldPosition(skeleton->data().FindBone(bone));
    }

    engine::SkeletonAnimation* skeleton = nullptr;
    SkeletonRagdoll2D* ragdoll = nullptr;
};

TEST_F(RagdollTest, ApplyingAndRemovingLeavesNoBodyBehind) {
    // Counted before the throw, so that the checks hold whatever bodies the scene already has.
    const int bodies = Physics2D::bodyCount();
    ragdoll->Apply();
    EXPECT_TRUE(ragdoll->applied);
    ASSERT_NE(ragdoll->RootRigidbody(), nullptr);
    EXPECT_EQ(ragdoll->RootRigidbody()->gameObject().name, "hip");
    EXPECT_EQ(Physics2D::bodyCount(), bodies + 14) << "every bone from the hip down";
    // The hip is the root and has no parent to hang from, which makes one hinge fewer than the 14
    // bodies.
    EXPECT_EQ(Physics2D::jointCount(), 13) << "each hinged to its parent";

    ragdoll->Apply();
    EXPECT_EQ(Physics2D::bodyCount(), bodies + 14) << "a second Apply does nothing";

    StepSeconds(1);
    // The position is copied now because RootRigidbody() is null after Remove. This first ray also
    // proves that a bone really is in the way, without which the same ray reaching the ground
    // later would show nothing.
    engine::Vec2 hip = ragdoll->RootRigidbody()->position();
    ASSERT_NE(Physics2D::Raycast(hip + engine::Vec2{0, 2}, {0, -1}).collider->gameObject().name,
              "ground")
        << "a bone lies above the ground";
    ragdoll->Remove();
    EXPECT_EQ(ragdoll->RootRigidbody(), nullptr);
    // Cast before the next Step on purpose: Remove itself has to take the bodies out of the
    // world's queries, while the counts below are read only after a frame has passed.
    engine::RaycastHit2D below = Physics2D::Raycast(hip + engine::Vec2{0, 2}, {0, -1});
    ASSERT_TRUE(below);
    EXPECT_EQ(below.collider->gameObject().name, "ground") << "the bodies left the world at once";
    Step();
    EXPECT_EQ(Physics2D::bodyCount(), bodies);
    EXPECT_EQ(Physics2D::jointCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("hero Ragdoll"), nullptr);
    EXPECT_TRUE(ragdoll->applied) << "cleared by its owner, not by Remove";

    // Remove leaves the flag true, so the owner clears it before the next throw.
    ragdoll->applied = false;
    ragdoll->Apply();  // and it can be thrown again
    EXPECT_EQ(Physics2D::bodyCount(), bodies + 14);
}

TEST_F(RagdollTest, TheSkeletonFallsWithItsBodiesAndLiesOnTheGround) {
    ragdoll->Apply();
    ragdoll->RootRigidbody()->SetVelocity({-10, 5});
    StepSeconds(3);
    engine::Vec2 hip = BoneAt("hip");
    // The skeleton follows the bodies, so its hip bone must be where the root body is, not where
    // the animation would put it.
    EXPECT_NEAR(hip.x, ragdoll->RootRigidbody()->position().x, 1e-3f);
    EXPECT_NEAR(hip.y, ragdoll->RootRigidbody()->position().y, 1e-3f);
    EXPECT_LT(hip.x, -1) << "thrown to the left";
    // With the ground's top at y 0, a centre between -0.1 and 0.5 means the body neither sank
    // through nor is still standing or in the air.
    for (engine::Rigidbody2D* body : ragdoll->bodies()) {
        EXPECT_GT(body->position().y, -0.1f) << body->gameObject().name << " above the ground";
        EXPECT_LT(body->position().y, 0.5f) << body->gameObject().name << " lying down";
    }
    engine::Vec2 headBody = ragdoll->bodies()[3]->position();  // hip, torso, neck, head
    // The index relies on the order of bodies(), so the name is checked before the head's position
    // is compared.
    EXPECT_EQ(ragdoll->bodies()[3]->gameObject().name, "head");
    EXPECT_NEAR((BoneAt("head") - headBody).magnitude(), 0, 0.02f);
}

TEST_F(RagdollTest, TheEstimatedPositionPutsTheSkeletonUnderItsBodies) {
    ragdoll->Apply();
    ragdoll->RootRigidbody()->SetVelocity({-6, 0});
    StepSeconds(2);
    // The estimate is where the object would have to be for its resting pose to put the hip on the
    // root body. That pose has the hip 0.5 above the object, so a root at y 0.2 gives an estimate
    // of y -0.3, below the ground.
    engine::Vec3 estimate = ragdoll->EstimatedSkeletonPosition();
    engine::Vec2 root = ragdoll->RootRigidbody()->position();
    EXPECT_NEAR(estimate.x, root.x, 1e-4f) << "the hip stood straight above the object";
    EXPECT_NEAR(estimate.y, root.y - 0.5f, 1e-4f);

    // Pinning the root first keeps it from moving on its own while the object is moved under it.
    // The hip must still coincide with the root afterwards, since the skeleton keeps following the
    // bodies.
    ragdoll->RootRigidbody()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    ragdoll->SetSkeletonPosition(estimate);
    EXPECT_EQ(skeleton->transform().position(), estimate);
    EXPECT_EQ(ragdoll->RootRigidbody()->position(), root) << "the bodies stay put";
    EXPECT_NEAR((BoneAt("hip") - root).magnitude(), 0, 1e-3f);
}

class SmoothMixTest : public RagdollTest, public ::testing::WithParamInterface<float> {};

TEST_P(SmoothMixTest, TheMixReachesZeroInItsDuration) {
    const float duration = GetParam();
    ragdoll->Apply();
    StepSeconds(1);
    bool restored = false;
    // An empty component, needed only because a routine has to be started on one.
    struct Restorer : engine::Component {};
    auto& owner = Make("owner").AddComponent<Restorer>();
    // The lambda captures nothing and takes what it needs as parameters. Captures would live in
    // the lambda object, a temporary gone at the end of this statement, while the coroutine runs
    // on for many frames. Its parameters are kept in the coroutine's frame, and the references
    // among them point to objects that outlive the routine's run.
    owner.StartRoutine([](SkeletonRagdoll2D& r, float d, bool& done) -> engine::Routine {
        co_await r.SmoothMix(0, d);
        done = true;
    }(*ragdoll, duration, restored));

    StepSeconds(duration / 2);
    EXPECT_NEAR(ragdoll->mix, 0.5f, 0.05f) << "halfway along the smooth curve";
    // Stops 0.02 s short of the end: for a duration of 0.5 that is 0.25 + 0.23 = 0.48 s, when the
    // mix must still be above zero and the awaiting routine not yet resumed.
    StepSeconds(duration / 2 - 0.02);
    EXPECT_GT(ragdoll->mix, 0);
    EXPECT_FALSE(restored);
    StepSeconds(0.02);
    EXPECT_EQ(ragdoll->mix, 0);
    EXPECT_TRUE(restored);
    // At mix 0 the skeleton stands in its animation again, wherever the bodies lie.
    EXPECT_NEAR(BoneAt("hip").y, 2.5f, 1e-3f);
    EXPECT_NEAR(BoneAt("hip").x, 0, 1e-3f);
}
// Two durations show that the curve is scaled to the time asked for rather than tied to one
// length.
INSTANTIATE_TEST_SUITE_P(Durations, SmoothMixTest, ::testing::Values(0.5f, 1.0f));

// The whole knock-down: the hero's body goes, the ragdoll is thrown, lies 2 s, is set back
// on its feet where it lies (not inside the ground), blends back to its animation, and a new
// body drops him onto the ground, which he hears.
TEST_F(RagdollTest, AKnockedDownHeroGetsUpWithANewBodyAndLandsOnTheGround) {
    struct Hero : engine::Component {
        // Other contacts are ignored, so the count rises only when he newly touches the ground.
        void OnCollisionEnter2D(engine::Collision2D& c) override {
            if (c.gameObject().name == "ground") ++groundHits;
        }
        // The ragdoll must already be applied when this gets past its wait, because the root body
        // is dereferenced unchecked. Both references have to outlive the routine, which is
        // suspended twice.
        engine::Routine Restore(SkeletonRagdoll2D& ragdoll) {
            co_await engine::WaitForSeconds(2);
            engine::Rigidbody2D& root = *ragdoll.RootRigidbody();
            engine::Vec3 target = ragdoll.EstimatedSkeletonPosition();
            engine::Vec2 from = root.position();
            engine::Vec2 toTarget = target.xy() - from;
            // The estimate can lie below the ground when the hip rests low, so a ray goes from the
            // hip towards it, no further than the estimate itself. A hit replaces the target: from
            // a hip at y 0.2 towards y -0.3, one on the ground's top gives y 0.
            auto hit = Physics2D::Raycast(from, toTarget, toTarget.magnitude());
            if (hit) target = {hit.point.x, hit.point.y, target.z};
            // The root is pinned before the object moves, so that the bodies stay where they lie
            // while the mix fades from them to the animation.
            root.SetBodyType(engine::RigidbodyType2D::Kinematic);
            ragdoll.SetSkeletonPosition(target);
            co_await ragdoll.SmoothMix(0, 0.5f);
            // The bodies go only once the mix is 0 and the pose no longer depends on them, and
            // before the hero's own box returns, so that it does not collide with them. The
            // reference root must not be used after this.
            ragdoll.Remove();
            // The earlier body was destroyed at the knock-down, so a new one is added. Its frozen
            // rotation keeps him upright as he drops.
            gameObject().AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
            GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
            ragdoll.applied = false;
            restored = true;
        }
        int groundHits = 0;
        bool restored = false;
    };
    engine::GameObject& hero = skeleton->gameObject();
    auto& box = hero.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.4f, 1.1f});
    // Half the height as offset puts the bottom of the box at the object's origin, so standing on
    // the ground means y 0.
    box.SetOffset({0, 0.55f});
    hero.AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
    Hero& component = hero.AddComponent<Hero>();
    StepSeconds(1);
    ASSERT_EQ(component.groundHits, 1) << "standing on the ground";
    // This count includes the hero's own body. It must be the same at the end, with the new body
    // in place of the old and the ragdoll's 14 gone.
    const int bodies = Physics2D::bodyCount();

    engine::Destroy(*hero.GetComponent<engine::Rigidbody2D>());
    box.SetEnabled(false);
    ragdoll->Apply();
    ragdoll->RootRigidbody()->SetVelocity({-10, 5});
    component.StartRoutine(component.Restore(*ragdoll));
    // The wait of 2 s and the mix of 0.5 s end at 2.5 s, which leaves 0.1 s to spare.
    StepSeconds(2.6);
    EXPECT_TRUE(component.restored);
    EXPECT_FALSE(ragdoll->isBuilt());
    StepSeconds(1.5);
    EXPECT_EQ(component.groundHits, 2) << "the fall onto the ground after getting up";
    EXPECT_NEAR(hero.transform().position().y, 0, 0.02f) << "standing on it";
    EXPECT_LT(hero.transform().position().x, -1) << "where the ragdoll lay";
    EXPECT_EQ(hero.transform().eulerAngles().z, 0) << "upright";
    EXPECT_EQ(Physics2D::bodyCount(), bodies);
}

// Made ahead, the bodies wait out of the world; each throw takes the same bodies in, placed
// on the skeleton's pose at rest, and each removal parks them again. A second throw from
// another place lands as the first did, so nothing of the first (its motion, its pinned
// root, its hinges) is carried over.
TEST_F(RagdollTest, APreparedRagdollThrowsTheBodiesMadeAheadAgainAndAgain) {
    const int before = Physics2D::bodyCount();
    ragdoll->Prepare();
    // The second call must find the bodies already made, or the count would rise by 28.
    ragdoll->Prepare();
    EXPECT_TRUE(ragdoll->isPrepared());
    EXPECT_FALSE(ragdoll->isBuilt());
    EXPECT_EQ(ragdoll->RootRigidbody(), nullptr) << "not thrown yet";
    EXPECT_EQ(Physics2D::bodyCount(), before + 14) << "made once";
    // The ray passes down through the hero's place at x 0, where waiting bodies would stop it.
    // They still count in bodyCount().
    EXPECT_EQ(Physics2D::Raycast({0, 4}, {0, -1}).collider->gameObject().name, "ground")
        << "the waiting bodies are out of the world";
    StepSeconds(1);

    struct Throw {
        engine::Vec2 start, landed;
        engine::Rigidbody2D* root;
    };
    auto throwFrom = [&](float x) {
        skeleton->transform().SetPosition({x, 2, 0});
        // A frame has to pass after the move so that the skeleton's pose is at the new place
        // before Apply lays the bodies on it.
        Step();
        ragdoll->Apply();
        Throw t{BoneAt("hip"), {}, ragdoll->RootRigidbody()};
        EXPECT_EQ(Physics2D::bodyCount(), before + 14) << "no body made by the throw";
        EXPECT_EQ(Physics2D::jointCount(), 13);
        EXPECT_NEAR((t.root->position() - t.start).magnitude(), 0, 1e-4f) << "on the pose";
        // On the second throw these checks catch leftovers of the first: its velocity, and the
        // Kinematic type its root was given before parking.
        for (engine::Rigidbody2D* body : ragdoll->bodies()) {
            EXPECT_EQ(body->velocity(), engine::Vec2()) << body->gameObject().name << " at rest";
            EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
        }
        t.root->SetVelocity({-6, 3});
        StepSeconds(2);
        t.landed = t.root->position();
        // As the get-up does: the root pinned, then the bodies parked.
        t.root->SetBodyType(engine::RigidbodyType2D::Kinematic);
        ragdoll->Remove();
        ragdoll->applied = false;
        EXPECT_EQ(Physics2D::jointCount(), 0) << "the hinges go with the throw";
        EXPECT_EQ(Physics2D::bodyCount(), before + 14) << "kept for the next throw";
        EXPECT_EQ(ragdoll->RootRigidbody(), nullptr);
        return t;
    };
    const Throw first = throwFrom(0);
    StepSeconds(0.5);
    EXPECT_EQ(
        Physics2D::Raycast(first.landed + engine::Vec2{0, 2}, {0, -1}).collider->gameObject().name,
        "ground")
        << "parked, the bodies left the world";
    // Both starts are above the ground box, which spans x -10 to 10. Only the distance from each
    // start is compared, since the landing places differ by about 5.
    const Throw second = throwFrom(5);
    EXPECT_EQ(second.root, first.root) << "the same bodies";
    EXPECT_LT(first.landed.x - first.start.x, -1) << "thrown to the left";
    EXPECT_NEAR((second.landed - second.start).x, (first.landed - first.start).x, 0.02f);
    EXPECT_NEAR(second.landed.y, first.landed.y, 0.02f);
}

TEST_F(RagdollTest, RemovingItsObjectRemovesTheRagdoll) {
    const int before = Physics2D::bodyCount();
    ragdoll->Apply();
    StepSeconds(0.5);
    // The ragdoll is never removed by hand here: destroying the hero's object has to take the
    // thrown bodies with it by the end of the next frame.
    engine::Destroy(skeleton->gameObject());
    Step();
    EXPECT_EQ(Physics2D::bodyCount(), before);
}

TEST_F(RagdollTest, RemovingItsObjectRemovesAPreparedRagdollThrownOrNot) {
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown ? "thrown" : "waiting");
        engine::GameObject& hero = Make("prepared");
        hero.AddComponent<engine::SkeletonAnimation>("hero", "Char20");
        auto& prepared = hero.AddComponent<SkeletonRagdoll2D>();
        // Set before the first Step, because the flag is read when the component starts. The count
        // below is likewise taken before that Step, while no body has been made.
        prepared.prepareAtStart = true;
        const int before = Physics2D::bodyCount();
        Step();
        ASSERT_TRUE(prepared.isPrepared()) << "made at Start";
        ASSERT_EQ(Physics2D::bodyCount(), before + 14);
        if (thrown) prepared.Apply();
        StepSeconds(0.5);
        engine::Destroy(hero);
        Step();
        EXPECT_EQ(Physics2D::bodyCount(), before);
        EXPECT_EQ(Physics2D::jointCount(), 0);
        EXPECT_EQ(engine::GameObject::Find("prepared Ragdoll"), nullptr);
    }
}

}  // namespace
}  // namespace leverleap::testing
