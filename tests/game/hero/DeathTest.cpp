// The ragdoll: thrown once per blow, set back on the ground, and the death it posts.

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/EventDispatcher.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HowToDie.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class DeathTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        PastTheTutorial();
        LoadLevel();
        EventDispatcherExtension::RegisterListener(
            game(), EventID::OnPlayerDie, EventCallback([this](const EventPayload&) { ++deaths; }));
    }
    DiePlayer& die() { return *player().diePlayer; }
    engine::SkeletonRagdoll2D& ragdoll() { return *player().ragdoll; }
    int deaths = 0;
};

// Thrown, the hero's body tips a lever it falls onto at its weight end.
TEST_F(DeathTest, TheThrownBodyTipsALeverItFallsOntoAtItsWeightEnd) {
    engine::GameObject& weightEnd = Object("Map/" + LayoutName() + "/LeverUnit1/Lever/LeverDie");
    engine::Transform& lever = *weightEnd.transform().parent();
    const engine::Vec3 over = weightEnd.transform().position();
    player().rb->SetPosition({over.x - 0.1f, over.y + 0.4f});
    Step();
    die().RagDollAfterDie();
    ASSERT_TRUE(ragdoll().RootRigidbody());
    for (engine::Rigidbody2D* body : ragdoll().bodies()) body->SetVelocity({0, -2});
    StepSeconds(1);
    EXPECT_LT(lever.eulerAngles().z - 360.0f * (lever.eulerAngles().z > 180), -60)
        << "the lever turned to -80";
}

TEST_F(DeathTest, ASecondBlowWhileThrownDoesNothingButASecondRagDollStillPosts) {
    die().RagDollAfterDie();
    StepSeconds(0.3);
    ASSERT_TRUE(ragdoll().applied);
    engine::Rigidbody2D* root = ragdoll().RootRigidbody();
    ASSERT_NE(root, nullptr);
    const engine::Vec2 flying = root->velocity();
    die().RagDollAfterDie();
    die().ApplyRagDoll();
    EXPECT_EQ(root->velocity(), flying) << "not thrown again";
    EXPECT_EQ(ragdoll().RootRigidbody(), root) << "the same bodies";
    EXPECT_EQ(deaths, 0) << "a knock-down is not a death";
    die().RagDoll();
    die().RagDoll();
    EXPECT_EQ(deaths, 2) << "each RagDoll posts; the session handles the first";
    EXPECT_TRUE(player().isDie);
    StepSeconds(3);
    int restores = 0;
    for (const auto& line : log.lines()) restores += line.text == "rag doll";
    EXPECT_EQ(restores, 1) << "one restore for the two knock-downs";
}

TEST_F(DeathTest, AHeroLyingOnTheGroundGetsUpOnItNotInsideIt) {
    player().howToDie->AvtiveFaleLeverOnDie();
    die().RagDollAfterDie();
    StepSeconds(1.95);
    const float groundTop = -2.2f;
    ASSERT_LT(ragdoll().EstimatedSkeletonPosition().y, groundTop - 0.1f)
        << "the case: lying flat, the feet's estimate is under the ground";
    StepSeconds(0.6);
    EXPECT_FALSE(ragdoll().applied) << "back on his feet";
    EXPECT_FALSE(ragdoll().isBuilt());
    EXPECT_NEAR(player().transform().position().y, groundTop, 0.05f);
    ASSERT_TRUE(player().rb);
    EXPECT_TRUE(player().rb->freezeRotation());
    EXPECT_TRUE(player().boxPlayer->IsEnabled());
    auto& animator = *AnimationController::instance->animator;
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(animator.GetBool("afterRagDoll"));
    EXPECT_EQ(animator.currentState(), "get_up");
    EXPECT_EQ(game().timeNow, Game::kNoIdleDance) << "no idle dance on the way to the finisher";
    EXPECT_FALSE(die().posMap->gameObject().activeSelf()) << "no lever holds him up any more";
}

// A spike's blow makes his body kinematic as the ragdoll takes him, and he was flying: he
// gets up on a body as it was made, dynamic, at rest, in the simulation, falling as before.
TEST_F(DeathTest, HeGetsUpOnADynamicBodyAtRestWhateverTheBlowMadeOfHisOwn) {
    player().rb->SetVelocity({3, 4});
    die().RagDollAfterDie();
    player().rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    Step();
    StepSeconds(2.6);
    ASSERT_FALSE(ragdoll().applied) << "back on his feet";
    engine::Rigidbody2D* body = player().rb.get();
    ASSERT_TRUE(body);
    EXPECT_EQ(body, player().GetComponent<engine::Rigidbody2D>());
    EXPECT_TRUE(body->simulated());
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->gravityScale(), Player::kGravityScale);
    EXPECT_LT(body->velocity().magnitude(), 0.5f) << "not still flying as before the blow";
    EXPECT_EQ(body->angularVelocity(), 0);
}

TEST_F(DeathTest, TheRagdollStopsTheFlightAnimationForTheRun) {
    auto& anim = *AnimationController::instance;
    player().rb->SetVelocity({0, 3});
    Step(2);
    EXPECT_GT(anim.animator->GetFloat("Velocity"), 0);
    die().RagDollAfterDie();
    EXPECT_TRUE(anim.checkVel);
    EXPECT_TRUE(player().stopCamera);
    EXPECT_FALSE(anim.animator->IsEnabled());
    const float frozen = anim.animator->GetFloat("Velocity");
    StepSeconds(3);
    EXPECT_EQ(anim.animator->GetFloat("Velocity"), frozen);
    EXPECT_TRUE(anim.checkVel) << "never cleared in the run";
}

// Game objects in the loaded scenes, and those named so.
int ObjectCount(const std::string& named = "") {
    int n = 0;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        if (scene)
            for (const auto& o : scene->objects()) n += named.empty() || o->name == named;
    return n;
}

// The ragdoll is made as the level loads: the blow's frame, fatal or a knock-down, makes no
// body and no object, and the get-up keeps the ragdoll's objects for the next blow.
TEST_F(DeathTest, TheBlowsFrameMakesNoBodyAndNoObject) {
    for (bool fatal : {false, true}) {
        SCOPED_TRACE(fatal ? "RagDoll" : "RagDollAfterDie");
        if (fatal) LoadLevel();
        EXPECT_EQ(ObjectCount("Player Ragdoll"), 1) << "made with the level";
        const int bodies = engine::Physics2D::bodyCount();
        const int objects = ObjectCount();
        if (fatal)
            die().RagDoll();
        else
            die().RagDollAfterDie();
        Step();
        ASSERT_TRUE(ragdoll().RootRigidbody());
        // His own body goes (the trigger at his feet stands on a body of its own meanwhile).
        EXPECT_LE(engine::Physics2D::bodyCount(), bodies) << "no body made";
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(engine::Physics2D::jointCount(), 13);
        if (fatal) continue;
        StepSeconds(2.6);
        ASSERT_FALSE(ragdoll().applied) << "back on his feet";
        EXPECT_TRUE(ragdoll().isPrepared()) << "kept for the next blow";
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(engine::Physics2D::jointCount(), 0);
    }
}

// The ragdoll made for one attempt goes with its scene: the next attempt has one of its own,
// and the world holds what a first load holds.
TEST_F(DeathTest, TheNextAttemptHasItsOwnRagdollAndNoneOfTheLastOnes) {
    const int bodies = engine::Physics2D::bodyCount();
    const int objects = ObjectCount();
    EXPECT_EQ(ObjectCount("Player Ragdoll"), 1);
    die().RagDoll();
    StepSeconds(0.5);
    LoadLevel();
    EXPECT_EQ(ObjectCount("Player Ragdoll"), 1);
    EXPECT_EQ(engine::Physics2D::bodyCount(), bodies);
    EXPECT_EQ(engine::Physics2D::jointCount(), 0);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_FALSE(ragdoll().isBuilt());
    die().RagDollAfterDie();
    Step();
    EXPECT_LE(engine::Physics2D::bodyCount(), bodies) << "thrown with the new attempt's bodies";
    EXPECT_EQ(engine::Physics2D::jointCount(), 13);
}

}  // namespace
}  // namespace leverleap::testing
