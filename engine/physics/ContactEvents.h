#pragma once
// Engine-internal: contacts recorded while Box2D steps (or while code takes shapes out of
// the world) and delivered afterwards, when the world may be changed again.

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class ContactEvents : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Set while b2World::Step runs: what is recorded then belongs to that step.
    void SetInStep(bool inStep) { m_inStep = inStep; }
    /// Delivers what was recorded, in this order: exits from shapes taken out of the world
    /// since the last step, then the step's enters, the stays of pairs that were touching
    /// before it and still are, and the step's exits; each group in the order Box2D
    /// reported it. Events recorded while delivering wait for the next step.
    void Dispatch();
    /// Forgets everything (the world is being reset).
    void Clear();

private:
    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        Ref<Collider2D> a, b;
        std::vector<ContactPoint2D> points;  // normals from a toward b
        Vec2 velocityOfBRelativeToA;
        bool inStep;
    };
    struct TouchingPair {
        b2Contact* contact;
        bool beganThisStep;
    };
    static Event Record(Kind kind, b2Contact& contact, bool withPoints, bool inStep);
    static void Deliver(const Event& event);

    std::vector<Event> m_pending;
    std::vector<TouchingPair> m_touching;  // solid pairs touching now, in the order they began
    bool m_inStep = false;
};

}  // namespace engine
