#pragma once
// What a component hears about a contact: the other collider, its object and the points.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point of a contact, in world units.
struct ContactPoint2D {
    Vec2 point;
    /// Points from the other collider toward the one that hears the event: the way this
    /// one is pushed.
    Vec2 normal;
};

/// Handed to OnCollisionEnter2D, Stay2D and Exit2D of every live component of the object
/// whose collider touched (or stopped touching) another. Valid during the call only.
class Collision2D {
public:
    Collision2D(Collider2D& other, Collider2D& own, std::vector<ContactPoint2D> points,
                Vec2 relativeVelocity)
        : m_other(&other),
          m_own(&own),
          m_points(std::move(points)),
          m_relativeVelocity(relativeVelocity) {}

    /// The other collider.
    Collider2D& collider() const { return *m_other; }
    /// The other collider's object: its name, tag and parent are what game code tests.
    GameObject& gameObject() const;
    Transform& transform() const;
    /// The body the other collider belongs to; nullptr for a static collider.
    Rigidbody2D* rigidbody() const;
    /// The collider of the object that hears the event.
    Collider2D& ownCollider() const { return *m_own; }
    /// The touching points at this step; none on exit.
    const std::vector<ContactPoint2D>& contacts() const { return m_points; }
    int contactCount() const { return static_cast<int>(m_points.size()); }
    const ContactPoint2D& GetContact(int index) const {
        return m_points[static_cast<size_t>(index)];
    }
    /// The other body's velocity minus this one's, at the step of the event.
    Vec2 relativeVelocity() const { return m_relativeVelocity; }

private:
    Collider2D* m_other;
    Collider2D* m_own;
    std::vector<ContactPoint2D> m_points;
    Vec2 m_relativeVelocity;
};

}  // namespace engine
