#pragma once
// The level screen's signs over the level: the win banner's and the pop-ups' numbers. Its
// words come from the string tables ("level.complete", "level.complete_number").

namespace leverleap::texts {

/// Before the gems taken in the level: "+20".
inline constexpr const char* kGemsPlus = "+";
/// Over a lever the hero landed on safely.
inline constexpr const char* kLanded = "+1";

}  // namespace leverleap::texts
