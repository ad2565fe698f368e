#pragma once
// Engine-internal: the Box2D world behind Physics2D, the registry of bodies and colliders
// it keeps in step with their transforms, and the helpers the physics and animation layers
// share. Game code never includes this header.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents.h"

namespace engine {

class Rigidbody2D;
class Transform;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// A transform's pose as a 2D body sees it: world x and y, and the angle (radians) of its
/// x axis in the world plane, so a mirrored object reads as turned half a turn.
struct Pose2D {
    Vec2 position;
    float angle = 0;
    bool operator==(const Pose2D&) const = default;
};
Pose2D ReadPose(const Transform& t);
/// Puts the transform at a body's pose, keeping its z and any turn out of the plane:
/// the rotation turns by angleChange (radians) about the world z axis.
void WritePose(Transform& t, Vec2 position, float angle, float angleChange);
/// Wakes a body and every body touching it, so that none rests on something that moved or
/// went away.
void WakeTouching(b2Body& body);

/// How a collider's local space maps to its body's space: through the local transforms
/// between the collider and the object its body follows (and that object's scale) while
/// that object turns only in the plane, which keeps a collider's shape still while its
/// body turns; through the world otherwise.
struct Collider2D::Frame {
    const Transform* transform;  // the collider's
    const Transform* frame;      // the one its body follows (its own when static)
    bool inPlane;                // frame turns about z only
    Vec3 frameScale;             // frame's world scale, when inPlane
    Pose2D body;                 // frame's pose, when not inPlane
    Vec2 ToBody(Vec2 local) const;
};

class PhysicsWorld {
public:
    /// The process-wide world.
    static PhysicsWorld& Get();

    b2World& world() { return *m_world; }
    ContactEvents& contacts() { return m_contacts; }
    long stepCount() const { return m_steps; }

    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    const std::vector<Rigidbody2D*>& bodies() const { return m_bodies; }
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }

    void Step(float dt);
    void Reset();

private:
    PhysicsWorld();
    /// Lists the colliders that may have moved: those on or under the transforms changed
    /// since the last step, in the order they joined the world.
    void ListCollidersToLook();
    void ListCollidersUnder(Transform& changed);
    std::unique_ptr<b2World> m_world;
    ContactEvents m_contacts;
    std::vector<Rigidbody2D*> m_bodies;    // in the order they were made
    std::vector<Collider2D*> m_colliders;  // likewise
    std::unordered_multimap<const Transform*, Collider2D*> m_collidersOn;  // by their transform
    long m_steps = 0;
    uint64_t m_joins = 0;
    uint64_t m_lists = 0;  // colliders listed to look at, a count never reset
    // Kept from step to step so that a step allocates nothing once they have grown.
    std::vector<Transform*> m_changed;
    std::vector<Transform*> m_visit;
    std::vector<Collider2D*> m_toLook;
};

}  // namespace engine
