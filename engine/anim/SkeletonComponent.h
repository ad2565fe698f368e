#pragma once
// What the world's and the interface's skeletal figures share: a skeleton of the shipped
// data, its skin, its tracks of animations, and the pose a renderer draws.

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;
class SkeletonRagdoll2D;

/// Plays animations over a skeleton and keeps its pose up to date once a frame, in
/// LateUpdate: an Animator driving it decides first, then the tracks advance by deltaTime x
/// timeScale (x the Animator's speed), then a ragdoll applied to it has the last word.
/// The skeleton's space is the object's local space: the figure moves, turns and scales
/// with its transform.
class SkeletonComponent : public Component {
public:
    /// A skeleton of the shipped data ("hero", "gift_box", "car") in a skin of it; an unknown
    /// name logs an error and gives a figure with no bones.
    explicit SkeletonComponent(std::string dataName, std::string skinName = "");

    /// The skin the figure was made with; SetSkin does not change it.
    std::string initialSkinName;
    /// Playback speed of the tracks; 1 unless set.
    float timeScale = 1;
    /// Where a figure in the world is drawn among the sprites: higher orders over lower.
    int sortingOrder = 0;

    Skeleton& skeleton() { return *m_skeleton; }
    const Skeleton& skeleton() const { return *m_skeleton; }
    AnimationState& state() { return m_state; }
    const SkeletonData& data() const { return m_skeleton->data(); }

    /// Puts on a skin of the data; an unknown name logs a warning and keeps the current one.
    bool SetSkin(const std::string& name);
    const std::string& skinName() const { return m_skeleton->skin().name; }
    /// Shorthands for state().SetAnimation and AddAnimation on this skeleton's data.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);

    /// Where a bone starts and ends in world units, and its world angle in degrees.
    Vec2 BoneWorldPosition(int bone) const;
    Vec2 BoneWorldEnd(int bone) const;
    float BoneWorldAngle(int bone) const;
    /// A point of a bone's space (an attachment's) in world units.
    Vec2 BoneToWorld(int bone, Vec2 local) const;
    /// A world point and angle in the skeleton's space, and back.
    Vec2 WorldToSkeleton(Vec2 world) const;
    Vec2 SkeletonToWorld(Vec2 point) const;
    float WorldToSkeletonAngle(float worldDegrees) const;
    float SkeletonToWorldAngle(float degrees) const;

    /// Poses the skeleton for the time it has reached; LateUpdate does it every frame.
    void RefreshPose();

    void LateUpdate() override;

    // Called by the Animator and the ragdoll that drive this skeleton.
    void SetDriver(Animator* animator);
    void SetRagdoll(SkeletonRagdoll2D* ragdoll);

private:
    std::unique_ptr<Skeleton> m_skeleton;
    AnimationState m_state;
    Ref<Animator> m_driver;
    Ref<SkeletonRagdoll2D> m_ragdoll;
};

}  // namespace engine
