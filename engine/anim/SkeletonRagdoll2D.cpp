/*
 * Turns a posed skeleton into hinged physics bodies and feeds their motion back into its bones.
 * Bodies are either made on the spot when thrown, or made ahead and only repositioned; both paths
 * then share the same hinging. While thrown, the skeleton passes its animated pose through
 * FollowBodies, which blends it toward the bodies by mix. The prepared state decides whether
 * taking the ragdoll down destroys the bodies or parks them for another throw. m_bones runs
 * parents first, and both building and following lean on that order.
 */
#include "engine/anim/SkeletonRagdoll2D.h"

#include <algorithm>

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Vec2 Rotated(Vec2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

void SkeletonRagdoll2D::Start() {
    if (prepareAtStart) Prepare();
}

SkeletonComponent* SkeletonRagdoll2D::FindSkeleton(int& start) {
    SkeletonComponent* skeleton = GetComponent<SkeletonComponent>();
    if (!skeleton) {
        Log::Error("ragdoll on '" + gameObject().name + "' has no skeleton beside it");
        return nullptr;
    }
    const SkeletonData& data = skeleton->data();
    start = data.FindBone(startingBoneName);
    if (start < 0) {
        Log::Error("ragdoll on '" + gameObject().name + "': skeleton '" + data.name +
                   "' has no bone '" + startingBoneName + "'");
        return nullptr;
    }
    return skeleton;
}

void SkeletonRagdoll2D::Prepare() {
    if (isPrepared() || m_thrown) return;
    int start = -1;
    SkeletonComponent* skeleton = FindSkeleton(start);
    if (!skeleton) return;
    m_prepared = true;
    MakeBodies(*skeleton, start, false);
}

void SkeletonRagdoll2D::Apply() {
    if (m_thrown) return;
    int start = -1;
    SkeletonComponent* skeleton = FindSkeleton(start);
    if (!skeleton) return;
    m_skeleton = skeleton;
    mix = 1;
    applied = true;
    if (isPrepared())
        PlaceBodies(*skeleton);
    else
        MakeBodies(*skeleton, start, true);
    // RootRigidbody answers nullptr until this is set, so it has to come before the pinning below.
    m_thrown = true;
    Hinge(*skeleton);
    Rigidbody2D* root = RootRigidbody();
    if (pinStartBone && root) root->SetBodyType(RigidbodyType2D::Kinematic);
    // With the object at (2, 0) and the starting bone at (2, 1) the offset is (0, 1); a body later
    // at (5, 3) then gives an estimated position of (5, 2).
    m_rootOffset = skeleton->BoneWorldPosition(start) - transform().position().xy();
    skeleton->SetRagdoll(this);
}

void SkeletonRagdoll2D::MakeBodies(SkeletonComponent& skeleton, int start, bool simulated) {
    const SkeletonData& data = skeleton.data();
    GameObject& container = gameObject().scene().CreateObject(gameObject().name + " Ragdoll");
    m_container = &container;
    m_bones.clear();
    const float z = transform().position().z;
    // Shared by this ragdoll's boxes only, so the bones pass through one another.
    const int group = 1 + GetInstanceID() % 30000;

    // Bones are listed parents first, so one pass finds the start bone's descendants.
    std::vector<int> depth(data.bones.size(), -1);
    std::vector<int> indexOf(data.bones.size(), -1);
    for (int i = start; i < static_cast<int>(data.bones.size()); ++i) {
        const BoneData& bone = data.bones[static_cast<size_t>(i)];
        bool stop =
            std::find(stopBoneNames.begin(), stopBoneNames.end(), bone.name) != stopBoneNames.end();
        // A skipped bone keeps depth -1, so whatever hangs from it is skipped too. The starting
        // bone is taken even if it is listed as a stop bone.
        if (i != start && (bone.parent < 0 || depth[static_cast<size_t>(bone.parent)] < 0 || stop))
            continue;
        depth[static_cast<size_t>(i)] =
            i == start ? 0 : depth[static_cast<size_t>(bone.parent)] + 1;

        Vec2 from = skeleton.BoneWorldPosition(i);
        float length = (skeleton.BoneWorldEnd(i) - from).magnitude();
        GameObject& o = GameObject::Create(bone.name, &container.transform());
        o.transform().SetPosition({from.x, from.y, z});
        o.transform().SetEulerAngles({0, 0, skeleton.BoneWorldAngle(i)});
        auto& body = o.AddComponent<Rigidbody2D>();
        if (!simulated) body.SetSimulated(false);
        // With the defaults 20 and 0.4, bones at depths 0, 1 and 2 weigh 20, 8 and 3.2.
        body.SetMass(rootMass * std::pow(massFalloffFactor,
                                         static_cast<float>(depth[static_cast<size_t>(i)])));
        body.SetGravityScale(gravityScale);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize({std::max(length, thickness), thickness});
        // The object's origin is the joint, so half the length forward puts the box's middle on
        // the bone's middle.
        box.SetOffset({length * 0.5f, 0});
        box.SetCollisionGroup(group);
        box.layer = colliderLayer;
        indexOf[static_cast<size_t>(i)] = static_cast<int>(m_bones.size());
        m_bones.push_back(
            {i, i == start ? -1 : indexOf[static_cast<size_t>(bone.parent)], &body, &box});
    }
    // During Apply this runs before m_thrown is set, so RootRigidbody still gives nullptr inside
    // the callback; use the object passed in. Reusing prepared bodies does not call it.
    if (onApplied && !m_bones.empty()) onApplied(m_bones.front().body->gameObject());
}

// Mass and layer are set only in MakeBodies, so changing those fields after Prepare does not reach
// the kept bodies; gravityScale, thickness and the pose are read afresh here.
void SkeletonRagdoll2D::PlaceBodies(SkeletonComponent& skeleton) {
    const float z = transform().position().z;
    for (const RagdollBone& b : m_bones) {
        Rigidbody2D* body = b.body.get();
        if (!body) continue;
        const Vec2 from = skeleton.BoneWorldPosition(b.bone);
        const float length = (skeleton.BoneWorldEnd(b.bone) - from).magnitude();
        Transform& t = body->transform();
        t.SetPosition({from.x, from.y, z});
        t.SetEulerAngles({0, 0, skeleton.BoneWorldAngle(b.bone)});
        if (BoxCollider2D* box = b.box.get()) {
            const Vec2 size{std::max(length, thickness), thickness};
            if (box->size() != size) box->SetSize(size);
            if (box->offset() != Vec2{length * 0.5f, 0}) box->SetOffset({length * 0.5f, 0});
        }
        // The last throw may have left it pinned for the get-up, and moving.
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetGravityScale(gravityScale);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetSimulated(true);
    }
}

void SkeletonRagdoll2D::Hinge(SkeletonComponent& skeleton) {
    for (const RagdollBone& b : m_bones) {
        if (b.parent < 0) continue;
        Rigidbody2D* parent = m_bones[static_cast<size_t>(b.parent)].body.get();
        Rigidbody2D* body = b.body.get();
        if (!parent || !body || !parent->body() || !body->body()) continue;
        b2RevoluteJointDef hinge;
        // Initialize takes the angle between the two bodies as they stand for the hinge's zero, so
        // they must be on the pose first; a rotationLimit of 20 then allows 20 degrees either way
        // from it.
        hinge.Initialize(parent->body(), body->body(), ToB2(skeleton.BoneWorldPosition(b.bone)));
        hinge.enableLimit = true;
        hinge.lowerAngle = -rotationLimit * Mathf::Deg2Rad;
        hinge.upperAngle = rotationLimit * Mathf::Deg2Rad;
        // Freed with either body, or by Remove when the bodies are kept.
        PhysicsWorld::Get().world().CreateJoint(&hinge);
    }
}

void SkeletonRagdoll2D::DestroyContainer() {
    if (GameObject* container = m_container.get()) {
        container->SetActive(false);  // out of the world now, freed at the end of the frame
        Destroy(*container);
    }
    m_container = nullptr;
    m_bones.clear();
}

void SkeletonRagdoll2D::Remove() {
    if (isPrepared()) {
        b2World& world = PhysicsWorld::Get().world();
        for (const RagdollBone& b : m_bones)
            if (Rigidbody2D* body = b.body.get()) {
                // Destroying a joint unlinks and frees its edges on both bodies, so the head of
                // the list is read again each time instead of stepping along it. Leftover hinges
                // would add to those the next Apply makes.
                if (b2Body* b2 = body->body())
                    while (b2JointEdge* edge = b2->GetJointList()) world.DestroyJoint(edge->joint);
                body->SetSimulated(false);
            }
    } else {
        DestroyContainer();
    }
    m_thrown = false;
    if (SkeletonComponent* skeleton = m_skeleton.get()) {
        // Detached before the refresh, or the new pose could still be pulled toward the bodies.
        skeleton->SetRagdoll(nullptr);
        skeleton->RefreshPose();
    }
}

// Remove merely parks prepared bodies, so their container still has to be destroyed; without
// preparation the second call finds nothing left.
void SkeletonRagdoll2D::OnDestroy() {
    Remove();
    DestroyContainer();
    m_prepared = false;
}

Rigidbody2D* SkeletonRagdoll2D::RootRigidbody() const {
    return m_thrown && !m_bones.empty() ? m_bones.front().body.get() : nullptr;
}

std::vector<Rigidbody2D*> SkeletonRagdoll2D::bodies() const {
    std::vector<Rigidbody2D*> all;
    if (!m_thrown) return all;
    for (const RagdollBone& b : m_bones)
        if (Rigidbody2D* rb = b.body.get()) all.push_back(rb);
    return all;
}

Vec3 SkeletonRagdoll2D::EstimatedSkeletonPosition() const {
    Vec3 here = transform().position();
    Rigidbody2D* root = RootRigidbody();
    if (!root) return here;
    Vec2 p = root->position() - m_rootOffset;
    return {p.x, p.y, here.z};
}

void SkeletonRagdoll2D::SetSkeletonPosition(Vec3 worldPosition) {
    transform().SetPosition(worldPosition);
    // Bones are posed relative to the object, so the move alone would carry the figure off its
    // bodies until the next pose.
    if (SkeletonComponent* skeleton = m_skeleton.get()) skeleton->RefreshPose();
}

Routine SkeletonRagdoll2D::SmoothMix(float target, float duration) {
    // The component may be destroyed while this is suspended, so members are reached through self
    // after each wait.
    Ref<SkeletonRagdoll2D> self(this);
    const double start = Time::time;
    const float from = mix;
    for (;;) {
        if (!self) co_return;
        // A hair of slack, so that the last frame of the duration ends it.
        double elapsed = Time::time - start + 1e-6;
        float t = duration > 0 ? Mathf::Clamp01(static_cast<float>(elapsed / duration)) : 1;
        // Eases in and out: a quarter of the way through, t becomes 0.15625, so going from 1 to 0
        // leaves mix at about 0.84.
        t = t * t * (3 - 2 * t);
        self->mix = from + (target - from) * t;
        if (t >= 1) {
            self->mix = target;
            co_return;
        }
        co_await NextFrame();
    }
}

void SkeletonRagdoll2D::FollowBodies(SkeletonComponent& skeleton) {
    auto& bones = skeleton.skeleton().bones();
    const int start = m_bones.empty() ? -1 : m_bones.front().bone;
    for (const RagdollBone& rb : m_bones) {
        Rigidbody2D* body = rb.body.get();
        if (!body) continue;
        Bone& bone = bones[static_cast<size_t>(rb.bone)];
        Vec2 at = skeleton.WorldToSkeleton(body->position());
        float angle = skeleton.WorldToSkeletonAngle(body->rotation());
        Vec2 local = at;
        float localAngle = angle;
        if (bone.data->parent >= 0) {
            // Already blended in this pass if it belongs to the ragdoll, so the child is measured
            // from the parent's resulting pose, not from the parent's body.
            const Bone& parent = bones[static_cast<size_t>(bone.data->parent)];
            // Undoes the parent's turn: an offset of (0, 1) under a parent at 90 degrees becomes
            // (1, 0).
            local = Rotated(at - parent.worldPosition, -parent.worldRotation);
            localAngle = angle - parent.worldRotation;
        }
        // Going from 10 to 50 degrees with mix 0.25 gives 20.
        bone.rotation += Mathf::DeltaAngle(bone.rotation, localAngle) * mix;
        // Only the starting bone moves: the others keep their length from it.
        if (rb.bone == start) bone.position = bone.position + (local - bone.position) * mix;
        skeleton.skeleton().UpdateBoneWorld(rb.bone);
    }
    // Carries along the bones without a body, such as stop bones, whose parents have just moved.
    skeleton.skeleton().UpdateWorldTransform();
}

}  // namespace engine
