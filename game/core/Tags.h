#pragma once
// Every tag the game puts on its objects and compares against: builders set them, the
// contact handlers, the shot simulator and the tests read them. A tag says what an object is
// to the one that meets it; the object's name is a different thing.

#include "engine/render/Camera.h"

namespace leverleap::tags {

// The hero.
/// The hero's body (HeroPrefab); the camera and the pick-ups find him by it.
inline constexpr const char* Player = "Player";
/// The hero's foot trigger (HeroPrefab), which carries TriggerLever.
inline constexpr const char* foot = "foot";

// The levers (LevelPrefabs).
/// A lever's landing part where the hero stands: the first lever's from the start, and any
/// lever's once he has landed on it (TriggerLever retags it).
inline constexpr const char* Lever0 = "Lever0";
/// A lever's landing part the hero has not landed on yet.
inline constexpr const char* Lever1 = "Lever1";
/// A lever's weight end: a foot on it is a death, and the weight falls onto it.
inline constexpr const char* LeverDie = "LeverDie";
/// A lever's middle over the pivot.
inline constexpr const char* LeverCenter = "LeverCenter";

// The level's places (LevelPrefabs, LevelWorldPrefab, LevelCameraPrefab).
/// The finish platform: a landing on it wins the level.
inline constexpr const char* finish = "finish";
/// The start marker the hero is placed at.
inline constexpr const char* start = "start";
/// The ground under the level: a fall onto it is fatal.
inline constexpr const char* Ground = "Ground";
/// The wall at the right edge of the view.
inline constexpr const char* right = "right";

// Hazards and pick-ups (LevelPrefabs, FinisherPropsPrefab).
/// Spikes: solid, a knock-down.
inline constexpr const char* spike = "spike";
/// A blow of wood: a trigger.
inline constexpr const char* Wood = "Wood";
/// A crate to the head: a trigger, fatal.
inline constexpr const char* box = "box";
/// A stone: solid, a stone's blow; also the finisher's stone prop.
inline constexpr const char* stone = "stone";
/// The finisher's car prop.
inline constexpr const char* car = "car";
/// A gem in the level.
inline constexpr const char* gem = "gem";
/// A falling-rock pick-up.
inline constexpr const char* rock = "rock";

/// The camera the scene is seen through (the engine's Camera::main looks for it).
inline constexpr const char* MainCamera = engine::kMainCameraTag;

}  // namespace leverleap::tags
