#pragma once
// Registers the game's scenes with the scene manager: "MainScreen", the first scene, and
// "GamePlayScreen", the level.

namespace leverleap {

inline constexpr const char* kMainScreen = "MainScreen";
inline constexpr const char* kGamePlayScreen = "GamePlayScreen";

void RegisterGameScenes();

}  // namespace leverleap
