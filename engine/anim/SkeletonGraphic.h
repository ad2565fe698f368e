#pragma once
// A skeletal figure in the interface: the hero on the home screen and on the hero cards,
// the gift box.

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// Drawn by the interface's renderer at its object's transform; its skeleton units are
/// interface units scaled by `scale`, and `color` tints it.
class SkeletonGraphic : public SkeletonComponent {
public:
    using SkeletonComponent::SkeletonComponent;

    /// Interface units per skeleton unit.
    float scale = 100;
    Color color = Color::white();
};

}  // namespace engine
