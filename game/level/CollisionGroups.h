#pragma once
// Groups of colliders that never touch each other, whatever else they touch.

namespace leverleap {

/// The walls at the screen's edges and the props of the deaths that fly in from off screen
/// (the falling stone): the walls hold the hero in view, not what comes to finish him.
/// Above the groups the ragdolls take for their bones (1 to 30000).
inline constexpr int kScreenEdgeGroup = 32000;

}  // namespace leverleap
