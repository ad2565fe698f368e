#pragma once
// A skeleton in play: the pose of every bone, worked out from the root down, and its skin.

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

/// One bone's pose. Local values are relative to the parent; world values are in the
/// skeleton's space (the space of the object it sits on).
struct Bone {
    const BoneData* data;
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 worldPosition;
    float worldRotation = 0;  // degrees
    /// Where the bone ends, in the skeleton's space.
    Vec2 worldEnd() const;
    /// A point of the bone's space in the skeleton's space.
    Vec2 ToSkeleton(Vec2 local) const;
};

class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return *m_data; }
    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    /// The bone of that name, or nullptr.
    Bone* FindBone(std::string_view name);

    /// Every bone back to its setup pose.
    void SetToSetupPose();
    /// Works out every world pose from the local ones, parents first.
    void UpdateWorldTransform();
    /// Works out one bone's world pose from its parent's.
    void UpdateBoneWorld(int index);

    /// False, keeping the current skin, when the data has none of that name.
    bool SetSkin(std::string_view name);
    const Skin& skin() const { return *m_skin; }

private:
    const SkeletonData* m_data;
    std::vector<Bone> m_bones;
    const Skin* m_skin;
};

}  // namespace engine
