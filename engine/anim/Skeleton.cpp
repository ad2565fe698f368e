/*
 * Keeps each bone's local pose and derives its world pose by walking down from the root. Changing
 * local values leaves the world ones stale until UpdateWorldTransform runs. The bones and the skin
 * point into the SkeletonData, which must outlive the skeleton and keep its lists unchanged.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

namespace {
// Stands in for data without skins, so m_skin is never null.
const Skin& NoSkin() {
    static const Skin none{"", {}, {}, {}};
    return none;
}

Vec2 Rotated(Vec2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Vec2 Bone::ToSkeleton(Vec2 local) const {
    return worldPosition + Rotated(local, worldRotation);
}

Vec2 Bone::worldEnd() const {
    return ToSkeleton({data->length, 0});
}

Skeleton::Skeleton(const SkeletonData& data)
    : m_data(&data), m_skin(data.skins.empty() ? &NoSkin() : &data.skins.front()) {
    for (const BoneData& b : data.bones) m_bones.push_back({&b, b.position, b.rotation, {}, 0});
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = m_data->FindBone(name);
    return i < 0 ? nullptr : &m_bones[static_cast<size_t>(i)];
}

void Skeleton::SetToSetupPose() {
    for (Bone& b : m_bones) {
        b.position = b.data->position;
        b.rotation = b.data->rotation;
    }
}

// Needs the parent's world pose to be current, hence parents before children in the list. A parent
// at (2, 0) turned 90 degrees puts a child at local (1, 0) at (2, 1).
void Skeleton::UpdateBoneWorld(int index) {
    Bone& b = m_bones[static_cast<size_t>(index)];
    if (b.data->parent < 0) {
        b.worldPosition = b.position;
        b.worldRotation = b.rotation;
        return;
    }
    const Bone& p = m_bones[static_cast<size_t>(b.data->parent)];
    b.worldPosition = p.ToSkeleton(b.position);
    b.worldRotation = p.worldRotation + b.rotation;
}

void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < m_bones.size(); ++i) UpdateBoneWorld(static_cast<int>(i));
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = m_data->FindSkin(name);
    if (!skin) return false;
    m_skin = skin;
    return true;
}

}  // namespace engine
