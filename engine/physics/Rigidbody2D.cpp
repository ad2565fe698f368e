/*
 * Keeps a component's settings, its Box2D body and its transform in agreement. The setters store
 * into m_settings and pass the value on if there is a body, so they also work before Awake and
 * after OnDestroy, when m_body is null. In each physics step SyncFromTransform runs before Box2D
 * moves the bodies and SyncToTransform after. The m_sync and m_body pose fields hold what both
 * sides had when they last agreed, which lets each method see whether its own side has moved
 * since.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2BodyType ToBodyType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Gives the shortest turn, within half a turn either way: going from 170 to -170 degrees differs
// by -340, which becomes 20.
float WrapPi(float radians) {
    return std::remainder(radians, 2 * Mathf::PI);
}
}  // namespace

// The world frees its bodies itself; a component freed without OnDestroy (process exit)
// leaves its body to it.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    Pose2D pose = ReadPose(transform());
    b2BodyDef def;
    def.type = ToBodyType(m_settings.type);
    def.position = engine::ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = engine::ToB2(m_settings.velocity);
    def.angularVelocity = m_settings.angularVelocity * Mathf::Deg2Rad;
    def.gravityScale = m_settings.gravityScale;
    def.fixedRotation = m_settings.freezeRotation;
    def.linearDamping = m_settings.linearDamping;
    def.angularDamping = m_settings.angularDamping;
    def.enabled = m_simulated;
    m_body = PhysicsWorld::Get().world().CreateBody(&def);
    // From here on PhysicsWorld::Step visits this body. The calls below need m_body to be set.
    PhysicsWorld::Get().Register(*this);
    RememberPose();
    RefreshMass();
    ReattachColliders();
}

void Rigidbody2D::OnEnable() {
    // Enabling the component does not bring back a body whose simulation was switched off.
    if (m_body) m_body->SetEnabled(m_simulated);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == m_simulated) return;
    m_simulated = simulated;
    if (!m_body) return;
    if (simulated) {
        // SyncFromTransform skips disabled bodies, so the transform may have moved on; the body
        // joins it before it can collide again.
        Pose2D pose = ReadPose(transform());
        m_body->SetTransform(engine::ToB2(pose.position), pose.angle);
        RememberPose();
        m_driven = false;
        // Otherwise the body stays disabled until OnEnable, which reads m_simulated.
        if (isActiveAndEnabled()) {
            m_body->SetEnabled(true);
            m_body->SetAwake(true);
        }
    } else {
        // Has to come first: disabling destroys the contacts through which the neighbours are
        // found.
        WakeTouching(*m_body);
        m_body->SetEnabled(false);
    }
}

void Rigidbody2D::OnDisable() {
    if (m_body) m_body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!m_body) return;
    // Saved while the body still exists, so that the getters go on giving the last values without
    // it.
    m_settings.velocity = velocity();
    m_settings.angularVelocity = angularVelocity();
    // Colliders that stay go to the next body up, or become static, once this one is gone.
    std::vector<Collider2D*> held;
    for (Collider2D* c : PhysicsWorld::Get().colliders())
        if (c->attachedRigidbody() == this) held.push_back(c);
    // The colliders let go before DestroyBody, which would destroy any fixtures still on the body.
    // They attach again only after m_body is null and this component has left the registry.
    for (Collider2D* c : held) c->Detach();
    WakeTouching(*m_body);
    PhysicsWorld::Get().Unregister(*this);
    PhysicsWorld::Get().world().DestroyBody(m_body);
    m_body = nullptr;
    for (Collider2D* c : held)
        if (!c->isDestroying() && !c->gameObject().isDestroying() && c->isActiveAndEnabled())
            c->Attach();
}

void Rigidbody2D::ReattachColliders() {
    // Colliders already in the world below this object that now belong to this body.
    std::vector<Collider2D*> mine;
    for (Collider2D* c : PhysicsWorld::Get().colliders())
        if (c->transform().IsChildOf(transform()) && c->attachedRigidbody() != this) {
            // Climbs to the nearest object with a Rigidbody2D. If one sits between the collider
            // and this object, the climb stops there and that body keeps the collider. IsChildOf
            // has made sure that the climb ends.
            Transform* t = &c->transform();
            while (t != &transform() && !t->gameObject().GetComponent<Rigidbody2D>())
                t = t->parent();
            if (t == &transform()) mine.push_back(c);
        }
    // Done after the search, because a rebuilt collider leaves the world's list and joins it
    // again.
    for (Collider2D* c : mine) c->Rebuild();
}

void Rigidbody2D::RefreshMass() {
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    m_body->ResetMassData();
    b2MassData data;
    m_body->GetMassData(&data);
    // The inertia scales with the mass: if the fixtures give mass 4 and inertia 2 and the setting
    // is 10, the inertia becomes 5. With no mass from the fixtures there is nothing to scale, so
    // the centre goes to the origin and the inertia to 0.
    if (data.mass > 0) {
        data.I *= m_settings.mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = m_settings.mass;
    m_body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_settings.type) return;
    m_settings.type = type;
    if (!m_body) return;
    m_body->SetType(ToBodyType(type));
    // Box2D works the mass out from the fixtures again when the type changes, so the configured
    // mass has to be put back. SetFreezeRotation refreshes it for the same reason.
    RefreshMass();
    WakeTouching(*m_body);
}

void Rigidbody2D::SetMass(float kilograms) {
    m_settings.mass = kilograms;
    RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_settings.gravityScale = scale;
    if (m_body) {
        m_body->SetGravityScale(scale);
        // A sleeping body would not feel the new scale until something else woke it.
        m_body->SetAwake(true);
    }
}

Vec2 Rigidbody2D::velocity() const {
    return m_body ? FromB2(m_body->GetLinearVelocity()) : m_settings.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    m_settings.velocity = v;
    if (m_body) m_body->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * Mathf::Rad2Deg : m_settings.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (m_settings.freezeRotation) degreesPerSecond = 0;  // Box2D would turn it anyway
    m_settings.angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetFreezeRotation(bool frozen) {
    m_settings.freezeRotation = frozen;
    if (m_body) m_body->SetFixedRotation(frozen);
    RefreshMass();
}

void Rigidbody2D::SetLinearDamping(float damping) {
    m_settings.linearDamping = damping;
    if (m_body) m_body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    m_settings.angularDamping = damping;
    if (m_body) m_body->SetAngularDamping(damping);
}

// With a body this is Box2D's position; a transform moved by code shows up here only after the
// next SyncFromTransform.
Vec2 Rigidbody2D::position() const {
    return m_body ? FromB2(m_body->GetPosition()) : ReadPose(transform()).position;
}

float Rigidbody2D::rotation() const {
    // The body's angle is not wrapped and can pass 360 degrees; the one read from the transform
    // stays within 180 either way.
    return (m_body ? m_body->GetAngle() : ReadPose(transform()).angle) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vec2 p) {
    if (!m_body) {
        transform().SetPosition({p.x, p.y, transform().position().z});
        return;
    }
    m_body->SetTransform(engine::ToB2(p), m_body->GetAngle());
    WakeTouching(*m_body);
    WritePose(transform(), p, m_body->GetAngle(), 0);
    // Marks the move as already shared, so the next SyncFromTransform does not apply it again.
    RememberPose();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!m_body) return;
    // An impulse changes the velocity at once, a force acts over the next step. On a body of 2 kg,
    // an impulse of 6 adds 3 units per second, while a force of 6 over 0.02 seconds adds 0.06.
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
    else
        m_body->ApplyForceToCenter(engine::ToB2(force), true);
}

bool Rigidbody2D::IsAwake() const {
    return m_body && m_body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (m_body) m_body->SetAwake(true);
}

void Rigidbody2D::RememberPose() {
    // The transform is read back and not assumed equal to the body's pose, because rounding can
    // make them differ and later checks compare exactly.
    Pose2D pose = ReadPose(transform());
    m_syncPos = pose.position;
    m_syncAngle = pose.angle;
    m_bodyPos = FromB2(m_body->GetPosition());
    m_bodyAngle = m_body->GetAngle();
    m_lookedAt = Transform::changeCount();
}

void Rigidbody2D::SyncFromTransform(float dt) {
    if (!m_body || !m_body->IsEnabled()) return;
    // Nothing moved the object or one above it: its pose is the one last read.
    if (!transform().ChangedSince(m_lookedAt)) return;
    m_lookedAt = Transform::changeCount();
    Pose2D now = ReadPose(transform());
    // Something else changed, such as z, which the 2D body does not see.
    if (now.position == m_syncPos && now.angle == m_syncAngle) return;
    // The body's angle runs on past a full turn; the transform's wraps.
    float target = m_bodyAngle + WrapPi(now.angle - m_syncAngle);
    // Box2D caps how far a body goes in one step; a jump beyond half of that is a
    // teleport, not a push.
    bool reachable =
        (now.position - FromB2(m_body->GetPosition())).magnitude() <= 0.5f * b2_maxTranslation &&
        std::fabs(target - m_body->GetAngle()) <= 0.5f * b2_maxRotation;
    // A kinematic body within reach is given the velocity that takes it there during the step, so
    // it pushes what it meets: 0.1 units in 0.02 seconds makes 5 units per second. Other bodies,
    // and longer jumps, are placed directly.
    if (m_body->GetType() == b2_kinematicBody && dt > 0 && reachable) {
        // Keeps the velocity the body had of its own, which SyncToTransform puts back after the
        // step.
        if (!m_driven) {
            m_userVelocity = FromB2(m_body->GetLinearVelocity());
            m_userAngularVelocity = m_body->GetAngularVelocity();
        }
        m_driven = true;
        m_body->SetLinearVelocity(
            engine::ToB2((now.position - FromB2(m_body->GetPosition())) / dt));
        m_body->SetAngularVelocity((target - m_body->GetAngle()) / dt);
        m_body->SetAwake(true);
    } else {
        m_body->SetTransform(engine::ToB2(now.position), target);
        WakeTouching(*m_body);
    }
    m_syncPos = now.position;
    m_syncAngle = now.angle;
    // For a driven body this is where the step should take it, so SyncToTransform writes only if
    // it ends up elsewhere.
    m_bodyPos = now.position;
    m_bodyAngle = target;
}

void Rigidbody2D::SyncToTransform() {
    if (!m_body || !m_body->IsEnabled()) return;
    if (m_driven) {
        m_driven = false;
        m_body->SetLinearVelocity(engine::ToB2(m_userVelocity));
        m_body->SetAngularVelocity(m_userAngularVelocity);
    }
    Vec2 p = FromB2(m_body->GetPosition());
    float angle = m_body->GetAngle();
    // A body that did not move leaves its transform untouched, so no change is reported for the
    // next step to look at.
    if (p == m_bodyPos && angle == m_bodyAngle) return;
    WritePose(transform(), p, angle, angle - m_bodyAngle);
    // Takes in the pose just written, which SyncFromTransform would otherwise read as a move made
    // by code.
    RememberPose();
}

}  // namespace engine
