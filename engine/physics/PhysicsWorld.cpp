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
}
void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(m_colliders, &collider);
}

void PhysicsWorld::Step(float dt) {
    ++m_steps;
    m_world->SetGravity(ToB2(Physics2D::gravity));
    // By index throughout: following a transform never adds or removes bodies, but a
    // collider that moved to another body is made again in place.
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->SyncFromTransform(dt);
    for (size_t i = 0; i < m_colliders.size(); ++i) m_colliders[i]->SyncShape();
    m_contacts.SetInStep(true);
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    m_contacts.SetInStep(false);
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->SyncToTransform();
    m_contacts.Dispatch();
}

void PhysicsWorld::Reset() {
    for (Collider2D* c : m_colliders) c->ForgetFixture();
    for (Rigidbody2D* b : m_bodies) b->ForgetBody();
    m_colliders.clear();
    m_bodies.clear();
    m_contacts.Clear();
    m_world = std::make_unique<b2World>(ToB2(Physics2D::gravity));
    m_world->SetContactListener(&m_contacts);
    m_steps = 0;
}

}  // namespace engine
