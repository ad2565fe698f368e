#pragma once
// The scenes for developers and tests: "EngineTestScene" (every kind of drawing the engine
// does), "HeroesTestScene" (the heroes screen alone) and "RewardPanelsTestScene" (a stand-in
// home with the reward panels). The game never loads them; --scene can start in them.

namespace leverleap {

/// Registers the three with the scene manager, beside the game's own.
void RegisterTestScenes();

}  // namespace leverleap
