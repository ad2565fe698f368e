#pragma once
// A skeletal figure in the world: the hero, the car of the road finisher.

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// Drawn by the world's renderer at its object's transform, in world units.
class SkeletonAnimation : public SkeletonComponent {
public:
    using SkeletonComponent::SkeletonComponent;
};

}  // namespace engine
