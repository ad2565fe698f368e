#pragma once
// The animated props: the random reward's gift box and the road finisher's car.

#include "engine/anim/SkeletonData.h"

namespace leverleap {

/// The skeleton named "gift_box": it shakes and opens.
engine::SkeletonData BuildGiftBoxSkeleton();
/// The skeleton named "car": it drives and takes an impact.
engine::SkeletonData BuildCarSkeleton();

}  // namespace leverleap
