#pragma once
// A bare Box2D copy of the engine's world as it stands (bodies, shapes, masses, hinges),
// for timing b2World::Step alone next to the engine's step of the same world.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace leverleap::bench {

/// The copy; kinematic holds the copies of the kinematic bodies, in the world's order.
inline std::unique_ptr<b2World> CopyWorld(b2World& from,
                                          std::vector<b2Body*>* kinematic = nullptr) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        def.bullet = b->IsBullet();
        b2Body* c = to->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        c->SetMassData(&mass);
        copies[b] = c;
        if (kinematic && def.type == b2_kinematicBody) kinematic->push_back(c);
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint) continue;  // the only kind the engine makes
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = copies[r->GetBodyA()];
        def.bodyB = copies[r->GetBodyB()];
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.collideConnected = r->GetCollideConnected();
        to->CreateJoint(&def);
    }
    return to;
}

}  // namespace leverleap::bench
