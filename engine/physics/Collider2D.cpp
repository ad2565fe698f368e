#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Shapes whose points moved less than this keep the shape they have: float noise in
// reading transforms must not remake shapes every step.
constexpr float kShapeTolerance = 1e-5f;

bool TurnsOnlyInPlane(const Quaternion& q) {
    return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f;
}

class WakeOverlapping : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};
}  // namespace

// The world frees its fixtures itself; see Rigidbody2D's destructor.
Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return m_rigidbody;
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

Rigidbody2D* Collider2D::FindBody() const {
    // Walked in place rather than through GetComponents: a collider made again (a trigger
    // switched at the launch) should not allocate.
    for (Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
                rb && !c->isDestroying() && rb->body())
                return rb;
    return nullptr;
}

namespace {
Collider2D::Frame MakeFrame(const Transform& own, const Rigidbody2D* rb) {
    const Transform& frame = rb ? rb->transform() : own;
    if (TurnsOnlyInPlane(frame.rotation())) return {&own, &frame, true, frame.lossyScale(), {}};
    return {&own, &frame, false, {}, ReadPose(frame)};
}
}  // namespace

void Collider2D::Attach() {
    if (m_fixture) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    m_lookedAt = Transform::changeCount();
    Rigidbody2D* rb = FindBody();
    b2Body* body = rb ? rb->body() : nullptr;
    if (!body) {
        Pose2D pose = ReadPose(transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        m_ownBody = world.world().CreateBody(&def);
        m_ownPos = pose.position;
        m_ownAngle = pose.angle;
        body = m_ownBody;
    }
    m_keyCount = KeyPoints(MakeFrame(transform(), rb), m_keys);
    std::unique_ptr<b2Shape> shape = MakeShape(m_keys, m_keyCount);
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = 1;  // only for the centre and inertia: the body's mass is set outright
    def.friction = m_friction;
    def.restitution = m_bounciness;
    def.isSensor = m_isTrigger;
    def.filter.groupIndex = static_cast<int16>(-m_collisionGroup);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixture = body->CreateFixture(&def);
    m_rigidbody = rb;
    m_parentAtAttach = transform().parent();
    if (rb) rb->RefreshMass();
    world.Register(*this);
    // A new shape must meet what sleeps around it: a sleeping pair never begins to touch.
    if (body->GetType() == b2_staticBody) {
        WakeOverlapping wake;
        world.world().QueryAABB(&wake, m_fixture->GetAABB(0));
    } else {
        body->SetAwake(true);
    }
}

void Collider2D::Detach() {
    if (!m_fixture) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    b2Body* body = m_fixture->GetBody();
    WakeTouching(*body);
    body->DestroyFixture(m_fixture);  // what touched it hears the exit after the next step
    m_fixture = nullptr;
    if (m_ownBody) {
        world.world().DestroyBody(m_ownBody);
        m_ownBody = nullptr;
    } else if (m_rigidbody) {
        m_rigidbody->RefreshMass();
    }
    m_rigidbody = nullptr;
    world.Unregister(*this);
}

void Collider2D::Rebuild() {
    Detach();
    if (isActiveAndEnabled()) Attach();
}

void Collider2D::ForgetFixture() {
    m_fixture = nullptr;
    m_ownBody = nullptr;
    m_rigidbody = nullptr;
}

void Collider2D::SyncShape() {
    if (!m_fixture) return;
    if (transform().parent() != m_parentAtAttach) {
        Rebuild();  // re-parented: it may belong to another body now
        return;
    }
    // Nothing above it moved: its pose and its shape are what they were. (A collider on a
    // body looks again after every step, as the body's transform follows the body.)
    if (!transform().ChangedSince(m_lookedAt)) return;
    m_lookedAt = Transform::changeCount();
    if (m_ownBody) {
        Pose2D pose = ReadPose(transform());
        if (pose.position != m_ownPos || pose.angle != m_ownAngle) {
            m_ownBody->SetTransform(ToB2(pose.position), pose.angle);
            WakeTouching(*m_ownBody);
            m_ownPos = pose.position;
            m_ownAngle = pose.angle;
        }
    }
    ReshapeIfMoved();
}

void Collider2D::ReshapeIfMoved() {
    Vec2 keys[kMaxKeys];
    int count = KeyPoints(MakeFrame(transform(), m_rigidbody), keys);
    bool changed = count != m_keyCount;
    for (int i = 0; i < count && !changed; ++i)
        changed = (keys[i] - m_keys[i]).magnitude() > kShapeTolerance;
    if (!changed) return;
    std::unique_ptr<b2Shape> shape = MakeShape(keys, count);
    b2Shape* old = m_fixture->GetShape();
    if (shape->GetType() != b2Shape::e_polygon || old->GetType() != b2Shape::e_polygon) {
        Rebuild();
        return;
    }
    // Reshaped in place, so that touching pairs go on touching instead of ending and
    // beginning again (a collider growing under a tween).
    *static_cast<b2PolygonShape*>(old) = *static_cast<b2PolygonShape*>(shape.get());
    std::copy(keys, keys + count, m_keys);
    m_keyCount = count;
    b2Body* body = m_fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad phase
    if (m_rigidbody) m_rigidbody->RefreshMass();
    WakeTouching(*body);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    // Made anew: Box2D would turn a touching pair into a sensor pair without a word.
    if (m_fixture) Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    m_offset = offset;
    if (m_fixture) ReshapeIfMoved();
}

void Collider2D::SetFriction(float friction) {
    m_friction = friction;
    if (!m_fixture) return;
    m_fixture->SetFriction(friction);
    for (b2ContactEdge* e = m_fixture->GetBody()->GetContactList(); e; e = e->next)
        e->contact->ResetFriction();
}

void Collider2D::SetBounciness(float bounciness) {
    m_bounciness = bounciness;
    if (!m_fixture) return;
    m_fixture->SetRestitution(bounciness);
    for (b2ContactEdge* e = m_fixture->GetBody()->GetContactList(); e; e = e->next)
        e->contact->ResetRestitution();
}

void Collider2D::SetCollisionGroup(int group) {
    m_collisionGroup = group;
    if (!m_fixture) return;
    b2Filter filter = m_fixture->GetFilterData();
    filter.groupIndex = static_cast<int16>(-group);
    m_fixture->SetFilterData(filter);
}

}  // namespace engine
