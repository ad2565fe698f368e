/*
 * Answers ray and box casts against the shared Box2D world, and passes stepping, resetting and
 * counting on to PhysicsWorld. Both casts filter fixtures through Picks, which applies the trigger
 * setting and the layer mask. Raycast lets Box2D shorten the ray at each accepted hit, while
 * BoxCastAll gathers candidates by bounding box, tests their shapes exactly and sorts what it
 * finds.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Casts of "infinite" length stop here: far beyond any level.
constexpr float kLongestCast = 10000;

// Null for a fixture that carries no collider; Picks rejects those, so the casts use the result
// without a test.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool Picks(b2Fixture* fixture, unsigned layerMask) {
    Collider2D* c = ColliderOf(fixture);
    if (!c) return false;
    if (fixture->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    // Masking with 31 keeps the shift within the width of the mask. Layer 3 with mask 8 gives 8 >>
    // 3 = 1 and is picked.
    return (layerMask >> (static_cast<unsigned>(c->layer) & 31u)) & 1u;
}

// Box2D reports fixtures in no set order. Each accepted hit clips the ray to its own fraction, so
// a later report is no farther away and may overwrite the hit.
class NearestRay : public b2RayCastCallback {
public:
    explicit NearestRay(unsigned mask) : m_mask(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Picks(fixture, m_mask)) return -1;  // ignore it and go on
        hit.collider = ColliderOf(fixture);
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        return fraction;  // only nearer hits from here on
    }
    RaycastHit2D hit;

private:
    unsigned m_mask;
};

class Candidates : public b2QueryCallback {
public:
    explicit Candidates(unsigned mask) : m_mask(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // Only bounding boxes are known to meet here; BoxCastAll still has to test the shapes.
        if (Picks(fixture, m_mask)) fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;

private:
    unsigned m_mask;
};
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    Vec2 dir = direction.normalized();
    distance = std::min(distance, kLongestCast);
    // Box2D asserts on a ray of zero length. Writing the test as a negation also turns away a NaN
    // distance.
    if (dir == Vec2{} || !(distance > 0)) return {};
    NearestRay ray(layerMask);
    PhysicsWorld::Get().world().RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
    // The fraction is of the clipped length: 0.25 of a cast of 20 is 5. A miss leaves both at 0.
    ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance, unsigned layerMask) {
    Vec2 dir = direction.normalized();
    // Without a direction the cast becomes a plain overlap test at the origin.
    distance = dir == Vec2{} ? 0 : std::clamp(distance, 0.0f, kLongestCast);
    b2PolygonShape box;
    // The corners are placed in world space, so the box goes with the identity transform below.
    // The lower bound on the half extents keeps a box of zero size a valid polygon.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop),
                 ToB2(origin), angle * Mathf::Deg2Rad);
    b2Transform identity;
    identity.SetIdentity();
    b2Vec2 travel = ToB2(dir * distance);

    b2AABB start, end;
    box.ComputeAABB(&start, identity, 0);
    end.lowerBound = start.lowerBound + travel;
    end.upperBound = start.upperBound + travel;
    b2AABB swept;
    swept.Combine(start, end);
    Candidates candidates(layerMask);
    PhysicsWorld::Get().world().QueryAABB(&candidates, swept);

    std::vector<RaycastHit2D> hits;
    for (b2Fixture* fixture : candidates.fixtures) {
        const b2Shape* shape = fixture->GetShape();
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        Collider2D* collider = ColliderOf(fixture);
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            // Overlap is tested first because the shape cast is meant for shapes that start apart.
            if (b2TestOverlap(shape, child, &box, 0, xf, identity)) {
                hits.push_back({collider, origin, -dir, 0, 0});
                break;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(shape, child);
            input.proxyB.Set(&box, 0);
            input.transformA = xf;
            input.transformB = identity;
            // Only the box moves, so lambda is the share of its travel: 0.5 of a distance of 8
            // gives 4.
            input.translationB = travel;
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input)) {
                hits.push_back({collider, FromB2(output.point), FromB2(output.normal),
                                output.lambda * distance, output.lambda});
                break;
            }
        }
    }
    // Overlaps all tie at distance 0; the instance id gives them an order that does not depend on
    // Box2D's tree.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

void Physics2D::Step(float dt) {
    PhysicsWorld::Get().Step(dt);
}

void Physics2D::Reset() {
    // The settings go back first, since the new world is built with gravity as it stands at that
    // moment.
    gravity = {0, -9.81f};
    gravity3D = 9.81f;
    queriesHitTriggers = true;
    PhysicsWorld::Get().Reset();
}

int Physics2D::bodyCount() {
    return PhysicsWorld::Get().world().GetBodyCount();
}
int Physics2D::jointCount() {
    return PhysicsWorld::Get().world().GetJointCount();
}
long Physics2D::stepCount() {
    return PhysicsWorld::Get().stepCount();
}

}  // namespace engine
