#pragma once
// The shape of a body, or a static shape of its own; a trigger when it is a sensor.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

/// A collider belongs to the nearest Rigidbody2D on its object or above it; without one it
/// is static, with a body of its own at its transform. An enabled collider on an active
/// object is in the world; disabling it takes it out (what touched it hears an exit).
///
/// Contacts are heard by every live component of the collider's object, after the physics
/// step: OnCollisionEnter2D/Stay2D/Exit2D for solid pairs, OnTriggerEnter2D/Exit2D when
/// either collider is a trigger. Two colliders neither of which has a dynamic body never
/// touch.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// A trigger reports overlaps and stops nothing. Switching it while touching ends the
    /// solid contact (an exit) and begins a trigger one at the next step, or the reverse.
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's local space.
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    /// Friction 0.4 and bounciness 0 unless set.
    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);
    /// Colliders sharing a nonzero group never touch each other (the bones of a ragdoll).
    int collisionGroup() const { return m_collisionGroup; }
    void SetCollisionGroup(int group);
    /// 0 to 31; read only by queries, whose layer masks pick colliders by it.
    int layer = 0;

    /// The body this collider is part of; nullptr when it is static.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the physics layer.
    b2Fixture* fixture() const { return m_fixture; }
    /// Takes the shape out of the world and puts it back where it now belongs.
    void Rebuild();
    void Detach();
    void Attach();
    /// Before a step: follows its transform if code moved, scaled or re-parented it. A
    /// collider whose transform and those above it are unchanged since the last look does
    /// nothing.
    void SyncShape();
    /// The world is being reset: the fixture is gone without being destroyed here.
    void ForgetFixture();

    /// Maps points of the collider's local space to the body's space (world units).
    struct Frame;

protected:
    static constexpr int kMaxKeys = 4;
    /// The key points may have moved without the transform: follow them now.
    void ShapeChanged() {
        m_lookedAt = 0;
        SyncShape();
    }
    /// The points that define the shape, in the body's space (at most kMaxKeys); the shape
    /// is made again when they move.
    virtual int KeyPoints(const Frame& frame, Vec2* out) const = 0;
    /// The shape from those points.
    virtual std::unique_ptr<b2Shape> MakeShape(const Vec2* points, int count) const = 0;

private:
    friend class PhysicsWorld;
    Rigidbody2D* FindBody() const;
    void ReshapeIfMoved();

    bool m_isTrigger = false;
    Vec2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    int m_collisionGroup = 0;

    b2Fixture* m_fixture = nullptr;
    b2Body* m_ownBody = nullptr;         // a static body of its own when no Rigidbody2D holds it
    Rigidbody2D* m_rigidbody = nullptr;  // the body holding the fixture, while it does
    Transform* m_parentAtAttach = nullptr;
    Vec2 m_ownPos;  // the own body's pose as last read from the transform
    float m_ownAngle = 0;
    Vec2 m_keys[kMaxKeys];
    int m_keyCount = 0;
    uint64_t m_lookedAt = 0;  // Transform::changeCount() when the pose and shape were last read
    uint64_t m_joinedAt = 0;  // when it last joined the world, in the world's count of joins
    uint64_t m_listedAt = 0;  // the world's count of listings when it was last listed
};

}  // namespace engine
