#include "engine/anim/SkeletonRagdoll2D.h"

#include <algorithm>

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

void SkeletonRagdoll2D::Apply() {
    if (isBuilt()) return;
    SkeletonComponent* skeleton = GetComponent<SkeletonComponent>();
    if (!skeleton) {
        Log::Error("ragdoll on '" + gameObject().name + "' has no skeleton beside it");
        return;
    }
    const SkeletonData& data = skeleton->data();
    const int start = data.FindBone(startingBoneName);
    if (start < 0) {
        Log::Error("ragdoll on '" + gameObject().name + "': skeleton '" + data.name +
                   "' has no bone '" + startingBoneName + "'");
        return;
    }
    m_skeleton = skeleton;
    mix = 1;
    applied = true;
    GameObject& container = GameObject::Create(gameObject().name + " Ragdoll");
    m_container = &container;
    const float z = transform().position().z;
    // Shared by this ragdoll's boxes only, so the bones pass through one another.
    const int group = 1 + GetInstanceID() % 30000;

    // Bones are listed parents first, so one pass finds the start bone's descendants.
    std::vector<int> depth(data.bones.size(), -1);
    std::vector<Rigidbody2D*> bodyOf(data.bones.size(), nullptr);
    for (int i = start; i < static_cast<int>(data.bones.size()); ++i) {
        const BoneData& bone = data.bones[static_cast<size_t>(i)];
        bool stop =
            std::find(stopBoneNames.begin(), stopBoneNames.end(), bone.name) != stopBoneNames.end();
        if (i != start && (bone.parent < 0 || depth[static_cast<size_t>(bone.parent)] < 0 || stop))
            continue;
        depth[static_cast<size_t>(i)] =
            i == start ? 0 : depth[static_cast<size_t>(bone.parent)] + 1;

        Vec2 from = skeleton->BoneWorldPosition(i);
        float length = (skeleton->BoneWorldEnd(i) - from).magnitude();
        GameObject& o = GameObject::Create(bone.name, &container.transform());
        o.transform().SetPosition({from.x, from.y, z});
        o.transform().SetEulerAngles({0, 0, skeleton->BoneWorldAngle(i)});
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetMass(rootMass * std::pow(massFalloffFactor,
                                         static_cast<float>(depth[static_cast<size_t>(i)])));
        body.SetGravityScale(gravityScale);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize({std::max(length, thickness), thickness});
        box.SetOffset({length * 0.5f, 0});
        box.SetCollisionGroup(group);
        box.layer = colliderLayer;
        bodyOf[static_cast<size_t>(i)] = &body;
        m_bones.push_back({i, &body});

        Rigidbody2D* parent = i == start ? nullptr : bodyOf[static_cast<size_t>(bone.parent)];
        if (parent && parent->body() && body.body()) {
            b2RevoluteJointDef hinge;
            hinge.Initialize(parent->body(), body.body(), ToB2(from));
            hinge.enableLimit = true;
            hinge.lowerAngle = -rotationLimit * Mathf::Deg2Rad;
            hinge.upperAngle = rotationLimit * Mathf::Deg2Rad;
            // Freed with either body.
            PhysicsWorld::Get().world().CreateJoint(&hinge);
        }
    }
    if (pinStartBone) bodyOf[static_cast<size_t>(start)]->SetBodyType(RigidbodyType2D::Kinematic);
    m_rootOffset = skeleton->BoneWorldPosition(start) - transform().position().xy();
    skeleton->SetRagdoll(this);
    if (onApplied) onApplied(bodyOf[static_cast<size_t>(start)]->gameObject());
}

void SkeletonRagdoll2D::Remove() {
    if (GameObject* container = m_container.get()) {
        container->SetActive(false);  // out of the world now, freed at the end of the frame
        Destroy(*container);
    }
    m_container = nullptr;
    m_bones.clear();
    if (SkeletonComponent* skeleton = m_skeleton.get()) {
        skeleton->SetRagdoll(nullptr);
        skeleton->RefreshPose();
    }
}

void SkeletonRagdoll2D::OnDestroy() {
    Remove();
}

Rigidbody2D* SkeletonRagdoll2D::RootRigidbody() const {
    return m_bones.empty() ? nullptr : m_bones.front().body.get();
}

std::vector<Rigidbody2D*> SkeletonRagdoll2D::bodies() const {
    std::vector<Rigidbody2D*> all;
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
    if (SkeletonComponent* skeleton = m_skeleton.get()) skeleton->RefreshPose();
}

Routine SkeletonRagdoll2D::SmoothMix(float target, float duration) {
    Ref<SkeletonRagdoll2D> self(this);
    const double start = Time::time;
    const float from = mix;
    for (;;) {
        if (!self) co_return;
        // A hair of slack, so that the last frame of the duration ends it.
        double elapsed = Time::time - start + 1e-6;
        float t = duration > 0 ? Mathf::Clamp01(static_cast<float>(elapsed / duration)) : 1;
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
            const Bone& parent = bones[static_cast<size_t>(bone.data->parent)];
            local = Rotated(at - parent.worldPosition, -parent.worldRotation);
            localAngle = angle - parent.worldRotation;
        }
        bone.rotation += Mathf::DeltaAngle(bone.rotation, localAngle) * mix;
        // Only the starting bone moves: the others keep their length from it.
        if (rb.bone == start) bone.position = bone.position + (local - bone.position) * mix;
        skeleton.skeleton().UpdateBoneWorld(rb.bone);
    }
    skeleton.skeleton().UpdateWorldTransform();
}

}  // namespace engine
