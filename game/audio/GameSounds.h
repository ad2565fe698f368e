#pragma once
// The game's sound set, synthesized: no sound file ships with the game.

namespace leverleap {

/// Registers every clip of the sound set with the engine ("tap", "jump", "land", "music",
/// ...), each synthesized only when a real device first plays it.
void RegisterGameSounds();

}  // namespace leverleap
