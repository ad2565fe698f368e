// A static collider follows what code does to its transform and to those above it, though it
// reads its pose only when one of them changed: moved, turned, scaled, re-parented, resized.

#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace leverleap::testing {
namespace {

using engine::Physics2D;
using engine::Vec2;
using engine::Vec3;

class ColliderFollowTest : public HeadlessTest {
public:  // the cases' changes reach in
    // grand > parent > a static unit box, all at the origin, stepped once so the box is in
    // the world and looked at; what an earlier case built is gone.
    void Build() {
        for (engine::GameObject* o : built) engine::Destroy(*o);
        StepPhysics();
        grand = &Make("grand");
        parent = &Make("parent", &grand->transform());
        box = &Make("box", &parent->transform()).AddComponent<engine::BoxCollider2D>();
        built = {grand};
        StepPhysics();
    }
    // Frames until the world has stepped (it steps every other frame).
    void StepPhysics() { StepSeconds(2 * engine::Time::fixedDeltaTime); }
    std::vector<engine::GameObject*> built;
    // Where a ray along +x at height y first meets the box; NaN when it misses.
    float NearFace(float y = 0) {
        engine::RaycastHit2D hit = Physics2D::Raycast({-20, y}, {1, 0});
        return hit ? hit.point.x : std::nanf("");
    }
    engine::GameObject* grand = nullptr;
    engine::GameObject* parent = nullptr;
    engine::BoxCollider2D* box = nullptr;
};

TEST_F(ColliderFollowTest, EveryChangeAboveOrOnTheColliderIsFollowedAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(ColliderFollowTest&)> change;
        float rayY, nearFace;
    };
    const Case cases[] = {
        {"nothing changed", [](auto&) {}, 0, -0.5f},
        {"the grandparent moved",
         [](auto& t) {
             t.grand->transform().SetPosition({3, 0, 0});
         },
         0, 2.5f},
        {"the parent moved locally",
         [](auto& t) {
             t.parent->transform().SetLocalPosition({3, 0, 0});
         },
         0, 2.5f},
        {"the grandparent scaled",
         [](auto& t) {
             t.parent->transform().SetLocalPosition({1.5f, 0, 0});
             t.grand->transform().SetLocalScale({2, 2, 1});
         },
         0, 2.0f},
        {"the grandparent turned",
         [](auto& t) {
             t.parent->transform().SetLocalPosition({0, 3, 0});
             t.grand->transform().SetLocalEulerAngles({0, 0, 90});
         },
         0, -3.5f},
        {"the box re-parented",
         [](auto& t) {
             engine::GameObject& other = engine::GameObject::Create("other");
             t.built.push_back(&other);
             other.transform().SetPosition({5, 0, 0});
             t.box->transform().SetParent(&other.transform(), false);
         },
         0, 4.5f},
        {"the box resized, its transform still",
         [](auto& t) {
             t.box->SetSize({3, 1});
         },
         0, -1.5f},
        {"the box's offset moved",
         [](auto& t) {
             t.box->SetOffset({0, 2});
         },
         2, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.change(*this);
        StepPhysics();
        EXPECT_NEAR(NearFace(c.rayY), c.nearFace, 1e-4f);
        StepPhysics();  // and it stays there while nothing changes
        EXPECT_NEAR(NearFace(c.rayY), c.nearFace, 1e-4f);
    }
}

// What a collider's object is moved under later carries it as its old parents did: here its
// parent goes under a new object, which moves a step afterwards.
TEST_F(ColliderFollowTest, ACollidersNewParentsMovesAreFollowed) {
    Build();
    engine::GameObject& other = engine::GameObject::Create("other");
    built.push_back(&other);
    parent->transform().SetParent(&other.transform());
    StepPhysics();
    EXPECT_NEAR(NearFace(), -0.5f, 1e-4f);
    other.transform().SetPosition({3, 0, 0});
    StepPhysics();
    EXPECT_NEAR(NearFace(), 2.5f, 1e-4f);
}

// A collider made again in a step (re-parented) does not hold back the next one in the world:
// the step follows both.
TEST_F(ColliderFollowTest, AColliderMadeAgainDoesNotDelayTheNextOne) {
    Build();
    auto& next = MakeBox("next", {0, 10}, {1, 1});
    engine::GameObject& other = engine::GameObject::Create("other");
    built.push_back(&other);
    built.push_back(&next.gameObject());
    StepPhysics();
    box->transform().SetParent(&other.transform());  // made again at the step
    next.transform().SetPosition({3, 10, 0});
    Physics2D::Step(engine::Time::fixedDeltaTime);  // one step, no frame around it
    EXPECT_NEAR(NearFace(10), 2.5f, 1e-4f);
}

}  // namespace
}  // namespace leverleap::testing
