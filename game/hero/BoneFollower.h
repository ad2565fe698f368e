#pragma once
// A point that keeps to one bone of a skeleton: effects hung on it go where the bone goes,
// through the hero's animations and his flight as a ragdoll.

#include <string>

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace leverleap {

class BoneFollower : public engine::Component {
public:
    /// The skeleton whose bone is followed; set by BuildHero's bone points, dropped by
    /// LateUpdate (with one warning) when the bone is not in it.
    engine::Ref<engine::SkeletonComponent> skeleton;
    /// The bone's name in the skeleton's data.
    std::string boneName;

    void Start() override;
    /// After the skeleton has posed: the object stands at the bone's start. Its rotation is
    /// left alone, so a splash hung on it keeps spraying the way it was thrown.
    void LateUpdate() override;

    /// Moves to the bone now.
    void Follow();

private:
    /// The bone's index in the skeleton's data, -1 until LateUpdate first looks it up.
    int m_bone = -1;
};

}  // namespace leverleap
