/*
 * Turns Box2D's contact callbacks into component hooks in two phases. BeginContact and EndContact
 * copy what handlers will need into m_pending while Box2D is calling, and Dispatch later sends it
 * to the components on both objects. Neither callback repeats while a pair stays in contact, so
 * solid pairs are kept in m_touching from one to the other, and Dispatch makes the stay events
 * from that list.
 */
#include "engine/physics/ContactEvents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The fixture's user data holds the collider's address as an integer; zero comes back as null,
// which both callbacks test before they record anything.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool IsTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

template <class Fn>
void ToLiveComponents(GameObject& object, const char* hook, Fn fn) {
    // By index: a handler may add components to its own object.
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Asked right before each call, so a component switched off by an earlier handler is
        // passed over.
        if (c.isActiveAndEnabled()) c.Invoke(hook, [&] { fn(c); });
    }
}

// Works on a copy, because Deliver still needs the unflipped points for the other side.
std::vector<ContactPoint2D> Flipped(std::vector<ContactPoint2D> points) {
    for (ContactPoint2D& p : points) p.normal = -p.normal;
    return points;
}
}  // namespace

ContactEvents::Event ContactEvents::Record(Kind kind, b2Contact& contact, bool withPoints,
                                           bool inStep) {
    Event e{kind,  ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()), {}, {},
            inStep};
    b2Body* bodyA = contact.GetFixtureA()->GetBody();
    b2Body* bodyB = contact.GetFixtureB()->GetBody();
    int count = withPoints ? contact.GetManifold()->pointCount : 0;
    b2WorldManifold manifold;
    if (count > 0) contact.GetWorldManifold(&manifold);
    for (int i = 0; i < count; ++i)
        e.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal)});
    // Without points the velocity is taken at B's centre of mass. Both bodies are read now, as the
    // solver may have changed their velocities by the time of delivery.
    b2Vec2 at = count > 0 ? manifold.points[0] : bodyB->GetWorldCenter();
    e.velocityOfBRelativeToA = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at) -
                                      bodyA->GetLinearVelocityFromWorldPoint(at));
    return e;
}

void ContactEvents::BeginContact(b2Contact* contact) {
    if (!ColliderOf(contact->GetFixtureA()) || !ColliderOf(contact->GetFixtureB())) return;
    if (IsTrigger(*contact)) {
        m_pending.push_back(Record(Kind::TriggerEnter, *contact, false, m_inStep));
        return;
    }
    m_pending.push_back(Record(Kind::CollisionEnter, *contact, true, m_inStep));
    m_touching.push_back({contact, true});
}

void ContactEvents::EndContact(b2Contact* contact) {
    if (!ColliderOf(contact->GetFixtureA()) || !ColliderOf(contact->GetFixtureB())) return;
    if (IsTrigger(*contact)) {
        m_pending.push_back(Record(Kind::TriggerExit, *contact, false, m_inStep));
        return;
    }
    m_pending.push_back(Record(Kind::CollisionExit, *contact, false, m_inStep));
    // Box2D may free the contact after this call, and Dispatch reads through the pointers left in
    // the list.
    std::erase_if(m_touching, [&](const TouchingPair& p) { return p.contact == contact; });
}

void ContactEvents::Deliver(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    // A collider destroyed since the event was recorded has no object left to tell.
    if (!a || !b) return;
    GameObject& objectA = a->gameObject();
    GameObject& objectB = b->gameObject();
    switch (e.kind) {
        case Kind::TriggerEnter:
            ToLiveComponents(objectA, "OnTriggerEnter2D",
                             [&](Component& c) { c.OnTriggerEnter2D(*b); });
            ToLiveComponents(objectB, "OnTriggerEnter2D",
                             [&](Component& c) { c.OnTriggerEnter2D(*a); });
            return;
        case Kind::TriggerExit:
            ToLiveComponents(objectA, "OnTriggerExit2D",
                             [&](Component& c) { c.OnTriggerExit2D(*b); });
            ToLiveComponents(objectB, "OnTriggerExit2D",
                             [&](Component& c) { c.OnTriggerExit2D(*a); });
            return;
        default:
            break;
    }
    // Each side gets its own view. If b falls on a with normal (0, 1) and relative velocity (0,
    // -5), forA carries normal (0, -1) and velocity (0, -5), while forB carries (0, 1) and (0, 5).
    Collision2D forA(*b, *a, Flipped(e.points), e.velocityOfBRelativeToA);
    Collision2D forB(*a, *b, e.points, -e.velocityOfBRelativeToA);
    auto send = [&](GameObject& object, Collision2D& collision) {
        switch (e.kind) {
            case Kind::CollisionEnter:
                ToLiveComponents(object, "OnCollisionEnter2D",
                                 [&](Component& c) { c.OnCollisionEnter2D(collision); });
                break;
            case Kind::CollisionStay:
                ToLiveComponents(object, "OnCollisionStay2D",
                                 [&](Component& c) { c.OnCollisionStay2D(collision); });
                break;
            default:
                ToLiveComponents(object, "OnCollisionExit2D",
                                 [&](Component& c) { c.OnCollisionExit2D(collision); });
                break;
        }
    };
    send(objectA, forA);
    send(objectB, forB);
}

void ContactEvents::Dispatch() {
    std::vector<Event> batch;
    // The events leave m_pending first, so a handler that causes new ones does not grow the vector
    // being walked.
    batch.swap(m_pending);
    // Stays are read before anything is delivered: a handler may take shapes out of the
    // world, and their contacts with them.
    std::vector<Event> stays;
    for (TouchingPair& pair : m_touching) {
        // A pair that begins in step 5 gets its enter then and only loses the flag here; its first
        // stay comes with step 6.
        if (pair.beganThisStep) {
            pair.beganThisStep = false;
            continue;
        }
        stays.push_back(Record(Kind::CollisionStay, *pair.contact, true, true));
    }
    auto isEnter = [](Kind k) { return k == Kind::CollisionEnter || k == Kind::TriggerEnter; };
    // Going first, an exit from between steps cannot follow, and seem to cancel, an enter of the
    // same two colliders in this step.
    for (const Event& e : batch)
        if (!e.inStep) Deliver(e);
    for (const Event& e : batch)
        if (e.inStep && isEnter(e.kind)) Deliver(e);
    for (const Event& e : stays) Deliver(e);
    for (const Event& e : batch)
        if (e.inStep && !isEnter(e.kind)) Deliver(e);
}

// m_touching points into the Box2D world, so it has to be emptied when that world is replaced, or
// the next Dispatch would read freed contacts.
void ContactEvents::Clear() {
    m_pending.clear();
    m_touching.clear();
    m_inStep = false;
}

}  // namespace engine
