// Contacts are recorded during the physics step and heard after it by the components of
// both objects: solid pairs as enter, stay and exit, trigger pairs as trigger enter and exit.

#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

class ContactTest : public HeadlessTest {
protected:
    // A 6 x 1 ground whose top is at y = 0, under its parent "level", and a box dropped
    // from 2 units above it. Both carry a ContactLog.
    void SetUp() override {
        engine::GameObject& level = Make("level");
        ground = &MakeBox("ground", {0, -0.5f}, {6, 1});
        ground->gameObject().tag = "Ground";
        ground->transform().SetParent(&level.transform());
        groundLog = &ground->gameObject().AddComponent<ContactLog>();
        body = &MakeBody("box", {0, 2.5f});
        bodyLog = &body->gameObject().AddComponent<ContactLog>();
    }

    engine::BoxCollider2D* ground = nullptr;
    engine::Rigidbody2D* body = nullptr;
    ContactLog* groundLog = nullptr;
    ContactLog* bodyLog = nullptr;
};

TEST_F(ContactTest, ADroppedBodyEntersOnceThenStaysThenExitsWhenLifted) {
    StepSeconds(1.5);
    EXPECT_EQ(bodyLog->Sequence(), (Lines{"Enter ground", "Stay ground"}));
    EXPECT_EQ(groundLog->Sequence(), (Lines{"Enter box", "Stay box"}));
    EXPECT_EQ(bodyLog->Count("Enter ground"), 1);
    EXPECT_GT(bodyLog->Count("Stay ground"), 10);

    body->SetVelocity({0, 6});
    StepSeconds(0.5);
    EXPECT_EQ(bodyLog->Sequence(), (Lines{"Enter ground", "Stay ground", "Exit ground"}));
    EXPECT_EQ(groundLog->Sequence(), (Lines{"Enter box", "Stay box", "Exit box"}));
    EXPECT_EQ(bodyLog->Count("Exit ground"), 1);
}

TEST_F(ContactTest, TheCollisionNamesTheOtherObjectItsTagItsParentAndThePoints) {
    StepSeconds(1.5);
    EXPECT_EQ(bodyLog->lastTag, "Ground");
    EXPECT_EQ(bodyLog->lastParent, "level");
    ASSERT_EQ(bodyLog->lastPoints.size(), 2u);  // a box resting flat touches at two corners
    for (const engine::ContactPoint2D& p : bodyLog->lastPoints) {
        EXPECT_NEAR(p.point.y, 0, 0.02);
        EXPECT_NEAR(std::fabs(p.point.x), 0.5, 0.02);
        EXPECT_NEAR(p.normal.y, 1, 1e-4) << "the ground pushes the box up";
    }
    EXPECT_NEAR(groundLog->lastPoints.at(0).normal.y, -1, 1e-4) << "the box pushes the ground down";
}

TEST_F(ContactTest, ASensorGivesTriggerEventsOnly) {
    ground->SetTrigger(true);
    StepSeconds(2);
    EXPECT_EQ(bodyLog->lines, (Lines{"TriggerEnter ground", "TriggerExit ground"}));
    EXPECT_EQ(groundLog->lines, (Lines{"TriggerEnter box", "TriggerExit box"}));
    EXPECT_LT(body->position().y, -1.5f) << "a trigger stops nothing";
}

TEST_F(ContactTest, TurningIsTriggerOnMidContactLetsTheRestingBodyFallThrough) {
    StepSeconds(3);  // long enough for the box to fall asleep on the ground
    ASSERT_FALSE(body->IsAwake());
    ASSERT_NEAR(body->position().y, 0.5f, 0.02f);

    ground->SetTrigger(true);
    StepSeconds(2);
    EXPECT_EQ(bodyLog->Sequence(), (Lines{"Enter ground", "Stay ground", "Exit ground",
                                          "TriggerEnter ground", "TriggerExit ground"}));
    EXPECT_LT(body->position().y, -1.5f);
}

TEST_F(ContactTest, DisablingAColliderMidContactEndsTheContactAndTheBodyFalls) {
    StepSeconds(3);
    ground->SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(bodyLog->Sequence(), (Lines{"Enter ground", "Stay ground", "Exit ground"}));
    EXPECT_LT(body->position().y, -1.0f);
}

TEST_F(ContactTest, OnlyLiveComponentsHear) {
    auto& asleep = body->gameObject().AddComponent<ContactLog>();
    asleep.SetEnabled(false);
    StepSeconds(1.5);
    EXPECT_TRUE(asleep.lines.empty());
    EXPECT_FALSE(bodyLog->lines.empty());
}

TEST_F(ContactTest, AHandlerMayChangeTheWorldAndItsChangeIsHeardAfterTheNextStep) {
    // The ground turns into a trigger the moment it is hit.
    struct TrapDoor : engine::Component {
        void OnCollisionEnter2D(engine::Collision2D&) override {
            GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
        }
    };
    ground->gameObject().AddComponent<TrapDoor>();
    StepSeconds(2);
    EXPECT_EQ(bodyLog->lines,
              (Lines{"Enter ground", "Exit ground", "TriggerEnter ground", "TriggerExit ground"}));
}

// Ten boxes dropped in a staggered pile: the whole sequence of what every box heard.
std::vector<std::string> PileSequence() {
    engine::HeadlessRunner runner;
    MakeBox("ground", {0, -0.5f}, {20, 1});
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 10; ++i) {
        auto& rb = MakeBody("box" + std::to_string(i), {0.3f * (i % 3), 1.0f + 1.2f * i});
        logs.push_back(&rb.gameObject().AddComponent<ContactLog>());
    }
    runner.StepSeconds(4);
    std::vector<std::string> all;
    for (ContactLog* log : logs)
        for (const std::string& l : log->lines) all.push_back(log->gameObject().name + ": " + l);
    return all;
}

TEST(ContactOrder, IsTheSameEveryRun) {
    std::vector<std::string> first = PileSequence();
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(PileSequence(), first);
}

}  // namespace
}  // namespace leverleap::testing
