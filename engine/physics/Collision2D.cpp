/*
 * Answers questions about the other side of a contact by asking its collider each time, so that
 * collider must still exist.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const {
    return m_other->gameObject();
}
Transform& Collision2D::transform() const {
    return m_other->transform();
}
Rigidbody2D* Collision2D::rigidbody() const {
    return m_other->attachedRigidbody();
}

}  // namespace engine
