#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Box2D's usual iteration counts.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool TurnsOnlyInPlane(const Quaternion& q) {
    return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f;
}
}  // namespace

Pose2D ReadPose(const Transform& t) {
    Vec3 axis = t.rotation() * Vec3{1, 0, 0};
    return {t.position().xy(), std::atan2(axis.y, axis.x)};
}

void WritePose(Transform& t, Vec2 position, float angle, float angleChange) {
    t.SetPosition({position.x, position.y, t.position().z});
    if (angleChange == 0) return;
    Quaternion q = t.rotation();
    // In the plane the angle is set outright, so that turning never drifts from the body.
    if (TurnsOnlyInPlane(q))
        t.SetRotation(Quaternion::AngleAxisZ(angle * Mathf::Rad2Deg));
    else
        t.SetRotation(Quaternion::AngleAxisZ(angleChange * Mathf::Rad2Deg) * q);
}

void WakeTouching(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

Vec2 Collider2D::Frame::ToBody(Vec2 local) const {
    if (inPlane) {
        Vec3 p{local.x, local.y, 0};
        for (const Transform* t = transform; t != frame; t = t->parent())
            p = t->localPosition() + t->localRotation() * Vec3::Scale(t->localScale(), p);
        return {p.x * frameScale.x, p.y * frameScale.y};
    }
    Vec2 world = transform->TransformPoint(Vec3{local.x, local.y, 0}).xy();
    Vec2 d = world - body.position;
    float c = std::cos(body.angle), s = std::sin(body.angle);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    Reset();
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    m_bodies.push_back(&body);
}
void PhysicsWorld::Unregister(Rigidbody2D& body) {
    std::erase(m_bodies, &body);
}
void PhysicsWorld::Register(Collider2D& collider) {
    m_colliders.push_back(&collider);
    m_collidersOn.emplace(&collider.transform(), &collider);
    collider.m_joinedAt = ++m_joins;
    // Its transform and those above it report their changes: see ListCollidersToLook.
    collider.transform().WatchChanges();
}
void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(m_colliders, &collider);
    auto [from, to] = m_collidersOn.equal_range(&collider.transform());
    for (auto it = from; it != to; ++it)
        if (it->second == &collider) {
            m_collidersOn.erase(it);
            break;
        }
}

void PhysicsWorld::Step(float dt) {
    ++m_steps;
    m_world->SetGravity(ToB2(Physics2D::gravity));
    // By index: following a transform never adds or removes bodies.
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->SyncFromTransform(dt);
    // Only colliders whose transform or one above it changed can have moved; the others
    // are not visited at all (in a large level, nearly all of them are static and still).
    // A collider that moved to another body is made again: it leaves the world's list and
    // joins it anew, while the list looked at here stays as it was.
    ListCollidersToLook();
    for (Collider2D* c : m_toLook) c->SyncShape();
    m_toLook.clear();
    m_contacts.SetInStep(true);
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    m_contacts.SetInStep(false);
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->SyncToTransform();
    m_contacts.Dispatch();
}

void PhysicsWorld::ListCollidersToLook() {
    m_toLook.clear();
    ++m_lists;
    Transform::TakeWatchedChanges(m_changed);
    for (Transform* t : m_changed)
        if (t) ListCollidersUnder(*t);
    // A collider made again while others are looked at joins anew; the rest keep their order.
    std::sort(m_toLook.begin(), m_toLook.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->m_joinedAt < b->m_joinedAt;
    });
}

void PhysicsWorld::ListCollidersUnder(Transform& changed) {
    // Every transform on or above a collider in the world is watched, so the colliders
    // under a changed one lie on its watched descendants.
    m_visit.clear();
    m_visit.push_back(&changed);
    while (!m_visit.empty()) {
        Transform* t = m_visit.back();
        m_visit.pop_back();
        auto [from, to] = m_collidersOn.equal_range(t);
        for (auto it = from; it != to; ++it)
            if (Collider2D* c = it->second; c->m_listedAt != m_lists) {
                c->m_listedAt = m_lists;
                m_toLook.push_back(c);
            }
        for (Transform* child : t->children())
            if (child->watchesChanges()) m_visit.push_back(child);
    }
}

void PhysicsWorld::Reset() {
    for (Collider2D* c : m_colliders) c->ForgetFixture();
    for (Rigidbody2D* b : m_bodies) b->ForgetBody();
    m_colliders.clear();
    m_collidersOn.clear();
    m_bodies.clear();
    m_contacts.Clear();
    m_world = std::make_unique<b2World>(ToB2(Physics2D::gravity));
    m_world->SetContactListener(&m_contacts);
    m_steps = 0;
}

}  // namespace engine
