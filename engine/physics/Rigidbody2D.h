#pragma once
// A 2D rigid body: the object's transform follows it, and it follows the transform when code
// moves the object.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// The body exists from Awake until the component is destroyed (its object's destruction
/// included): removing the component removes the body from the world at the end of the
/// frame. While the component or its object is disabled the body leaves the simulation and
/// keeps its state. Colliders on this object and on its children (down to the next body)
/// are this body's shape; their masses do not count: the body's mass is the one set here.
///
/// After each physics step a moving body writes its position and z rotation to the
/// transform. When code moves the transform between steps (a tween, a parent), the next step
/// starts from there: a dynamic or static body is carried there at once, a kinematic one
/// travels there during the step at the velocity that reaches it, so that it pushes what it
/// touches (a lever tipping about its pivot throws what stands on it). A kinematic body
/// moved more than a unit, or a quarter turn, in one step is carried there at once too;
/// SetPosition always carries a body at once.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_settings.type; }
    /// Changing the type keeps the mass, velocity and position.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_settings.type == RigidbodyType2D::Kinematic; }

    /// Kilograms; 1 unless set. Only a dynamic body's mass acts.
    float mass() const { return m_settings.mass; }
    void SetMass(float kilograms);
    /// Multiplies Physics2D::gravity for this body; 1 unless set.
    float gravityScale() const { return m_settings.gravityScale; }
    void SetGravityScale(float scale);
    /// World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A frozen body never turns, whatever hits it.
    bool freezeRotation() const { return m_settings.freezeRotation; }
    void SetFreezeRotation(bool frozen);
    /// Slowing per second of the motion and of the turning; 0 and 0.05 unless set.
    float linearDamping() const { return m_settings.linearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return m_settings.angularDamping; }
    void SetAngularDamping(float damping);

    /// The body's position in world units and its angle in degrees; before Awake, the
    /// transform's.
    Vec2 position() const;
    float rotation() const;
    /// Moves the body and its transform there at once.
    void SetPosition(Vec2 position);
    /// A force acts over the next step; an impulse changes the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Whether the body takes part in the simulation; true unless set. While it does not,
    /// it and its colliders are out of the world (no contacts, not found by queries), keep
    /// their shapes and mass, and do not follow the transform; taken back in, the body
    /// starts from the transform's pose at once. A body made ahead of its use waits so.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    /// A body at rest falls asleep; anything that touches it wakes it.
    bool IsAwake() const;
    void WakeUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the physics layer.
    b2Body* body() const { return m_body; }
    /// Applies the explicit mass over what the colliders' shapes give (centre and inertia).
    void RefreshMass();
    /// Before a step: follows the transform if code moved it.
    void SyncFromTransform(float dt);
    /// After a step: writes the body's pose to the transform.
    void SyncToTransform();
    /// The world is being reset: the body is gone without being destroyed here.
    void ForgetBody() { m_body = nullptr; }

private:
    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float mass = 1;
        float gravityScale = 1;
        Vec2 velocity;
        float angularVelocity = 0;  // degrees per second
        bool freezeRotation = false;
        float linearDamping = 0;
        float angularDamping = 0.05f;
    };
    void ReattachColliders();
    void RememberPose();

    Settings m_settings;
    b2Body* m_body = nullptr;
    // The transform's pose as last read after a sync, and the body's pose then: a
    // difference in the first means code moved the object.
    Vec2 m_syncPos;
    float m_syncAngle = 0;  // radians
    Vec2 m_bodyPos;
    float m_bodyAngle = 0;  // radians
    // Transform::changeCount() when the transform's pose was last read: a transform that
    // has not changed since, nor any above it, is not read again.
    uint64_t m_lookedAt = 0;
    bool m_simulated = true;
    bool m_driven = false;  // a kinematic body travelling to its transform this step
    Vec2 m_userVelocity;
    float m_userAngularVelocity = 0;  // radians per second
};

}  // namespace engine
