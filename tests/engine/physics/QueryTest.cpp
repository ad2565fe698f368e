// Ray and box casts: the nearest hit first, with its collider, point and distance.

#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"

namespace leverleap::testing {
namespace {

using engine::Physics2D;
using engine::Vec2;

class QueryTest : public HeadlessTest {
protected:
    // Unit boxes centred on the x axis at x = 2, 4 and 6, made far to near.
    void SetUp() override {
        for (float x : {6.0f, 4.0f, 2.0f})
            boxes.push_back(&MakeBox("box" + std::to_string(static_cast<int>(x)), {x, 0}, {1, 1}));
    }
    std::vector<engine::BoxCollider2D*> boxes;
};

TEST_F(QueryTest, ARayHitsTheNearestColliderAtItsNearFace) {
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "box2");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(QueryTest, ARayStopsAtItsDistanceAndSkipsMaskedLayers) {
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 1.6f));
    boxes[2]->layer = 3;  // box2
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, ~(1u << 3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "box4");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(QueryTest, RaysSeeTriggersUnlessToldNotTo) {
    boxes[2]->SetTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, boxes[2]);
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, boxes[1]);
}

TEST_F(QueryTest, ABoxCastReportsEveryHitNearestFirstWithItsPoint) {
    auto hits = Physics2D::BoxCastAll({0, 0}, {0.3f, 0.35f}, 0, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    const char* names[] = {"box2", "box4", "box6"};
    for (size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(hits[i].collider->gameObject().name, names[i]);
        float face = 1.5f + 2.0f * static_cast<float>(i);
        EXPECT_NEAR(hits[i].point.x, face, 0.03f);
        EXPECT_NEAR(hits[i].distance, face - 0.15f, 0.03f);  // the box's front reaches the face
    }
}

TEST_F(QueryTest, ABoxCastHitsWhatItStartsInAtDistanceZeroAndStopsAtItsDistance) {
    auto hits = Physics2D::BoxCastAll({2, 0}, {0.3f, 0.35f}, 0, {1, 0}, 2.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, boxes[2]);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, boxes[1]);
}

TEST_F(QueryTest, ATurnedBoxCastMissesWhatItsUprightTwinWouldHit) {
    // A 4 x 0.2 bar passing above the boxes: flat it clears them, upright it hits them.
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 1.6f}, {4, 0.2f}, 0, {1, 0}, 10).empty());
    EXPECT_EQ(Physics2D::BoxCastAll({0, 1.6f}, {4, 0.2f}, 90, {1, 0}, 10).size(), 3u);
}

}  // namespace
}  // namespace leverleap::testing
