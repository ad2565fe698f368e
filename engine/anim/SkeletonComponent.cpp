/*
 * Ties a skeleton and its animation tracks to a game object. Each LateUpdate lets the animator
 * decide, advances the tracks and rebuilds the pose, which a ragdoll may then follow up. The bone
 * queries read the world poses of the last rebuild and carry them through the object's present
 * transform; their bone indices are not checked.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// The fallback is static because Skeleton keeps a pointer to its data. An unknown name thus gives
// a skeleton with no bones instead of a dangling reference.
const SkeletonData& DataOrNone(const std::string& name) {
    if (const SkeletonData* d = FindSkeletonData(name)) return *d;
    Log::Error("no skeleton data named '" + name + "'");
    static const SkeletonData none{};
    return none;
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * Mathf::Rad2Deg;
}
Vec2 Direction(float degrees) {
    return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
}
}  // namespace

SkeletonComponent::SkeletonComponent(std::string dataName, std::string skinName)
    : m_skeleton(std::make_unique<Skeleton>(DataOrNone(dataName))) {
    if (!skinName.empty()) SetSkin(skinName);
    // Read back from the skeleton, so after a failed SetSkin it names the skin really in use.
    initialSkinName = m_skeleton->skin().name;
}

bool SkeletonComponent::SetSkin(const std::string& name) {
    if (m_skeleton->SetSkin(name)) return true;
    Log::Warning("skeleton '" + data().name + "' has no skin '" + name + "'");
    return false;
}

TrackEntry* SkeletonComponent::SetAnimation(int track, const std::string& name, bool loop) {
    return m_state.SetAnimation(track, name, loop, data());
}

TrackEntry* SkeletonComponent::AddAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
    return m_state.AddAnimation(track, name, loop, delay, data());
}

Vec2 SkeletonComponent::SkeletonToWorld(Vec2 p) const {
    return transform().TransformPoint(Vec3{p.x, p.y, 0}).xy();
}

Vec2 SkeletonComponent::WorldToSkeleton(Vec2 world) const {
    Vec3 p = transform().position();
    // Uses the object's own z so that the point lies in the object's plane before it is taken
    // back.
    return transform().InverseTransformPoint(Vec3{world.x, world.y, p.z}).xy();
}

// Maps two points and measures the angle between them, so the object's position cancels out and
// mirroring is respected: under an x scale of -1, 30 degrees becomes 150.
float SkeletonComponent::SkeletonToWorldAngle(float degrees) const {
    return AngleOf(SkeletonToWorld(Direction(degrees)) - SkeletonToWorld({0, 0}));
}

float SkeletonComponent::WorldToSkeletonAngle(float worldDegrees) const {
    Vec2 origin = transform().position().xy();
    return AngleOf(WorldToSkeleton(origin + Direction(worldDegrees)) - WorldToSkeleton(origin));
}

Vec2 SkeletonComponent::BoneWorldPosition(int bone) const {
    return SkeletonToWorld(m_skeleton->bones()[static_cast<size_t>(bone)].worldPosition);
}

Vec2 SkeletonComponent::BoneWorldEnd(int bone) const {
    return SkeletonToWorld(m_skeleton->bones()[static_cast<size_t>(bone)].worldEnd());
}

float SkeletonComponent::BoneWorldAngle(int bone) const {
    return SkeletonToWorldAngle(m_skeleton->bones()[static_cast<size_t>(bone)].worldRotation);
}

Vec2 SkeletonComponent::BoneToWorld(int bone, Vec2 local) const {
    return SkeletonToWorld(m_skeleton->bones()[static_cast<size_t>(bone)].ToSkeleton(local));
}

// The setup pose comes first because Apply blends from the present values, and bones no animation
// moves would otherwise keep last frame's pose. The ragdoll comes last, when the world poses are
// ready.
void SkeletonComponent::RefreshPose() {
    m_skeleton->SetToSetupPose();
    m_state.Apply(*m_skeleton);
    m_skeleton->UpdateWorldTransform();
    if (SkeletonRagdoll2D* ragdoll = m_ragdoll.get()) ragdoll->FollowBodies(*this);
}

void SkeletonComponent::LateUpdate() {
    float dt = Time::deltaTime * timeScale;
    if (Animator* animator = m_driver.get(); animator && animator->isActiveAndEnabled()) {
        // Deciding before Update means a newly entered state's animation is posed in this same
        // frame. A disabled animator's speed is ignored too.
        animator->Evaluate();
        dt *= animator->speed;
    }
    m_state.Update(dt);
    RefreshPose();
}

void SkeletonComponent::SetDriver(Animator* animator) {
    m_driver = animator;
}

void SkeletonComponent::SetRagdoll(SkeletonRagdoll2D* ragdoll) {
    m_ragdoll = ragdoll;
}

}  // namespace engine
