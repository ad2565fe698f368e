#pragma once
// The content the game hands the engine before anything is built: its skeletons and its
// sound set, each made only when first used.

namespace leverleap {

/// Registers the game's skeletons ("hero", "gift_box", "car") and its sounds with the
/// engine. Safe to call again: what is registered stays as it is.
void RegisterGameContent();

}  // namespace leverleap
