#pragma once
// The axis and sense of a moving obstacle's first leg.

namespace leverleap {

enum class Direction { stay = 0, up = 1, down = 2, left = 3, right = 4 };

}  // namespace leverleap
