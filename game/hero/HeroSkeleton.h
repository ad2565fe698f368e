#pragma once
// The hero's skeleton: a stick figure facing right, about 1.1 units tall, standing on its
// root, with his 24 skins and the skeleton look, the poses of the game and the cheers.

#include "engine/anim/SkeletonData.h"

namespace leverleap {

/// The skeleton named "hero".
engine::SkeletonData BuildHeroSkeleton();

}  // namespace leverleap
