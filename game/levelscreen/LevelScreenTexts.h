#pragma once
// The level screen's own words, in English, in one place: what the win banner and the
// pop-ups over the level say.

namespace leverleap::texts {

inline constexpr const char* kLevelComplete = "Level complete";
/// Before the level's number: "Level 3".
inline constexpr const char* kLevelNumber = "Level ";
/// Before the gems taken in the level: "+20".
inline constexpr const char* kGemsPlus = "+";
/// Over a lever the hero landed on safely.
inline constexpr const char* kLanded = "+1";

}  // namespace leverleap::texts
