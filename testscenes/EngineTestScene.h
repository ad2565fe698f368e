#pragma once
// A scene that shows what the engine draws, hears and plays: every sprite shape, lines,
// skeletal figures, the interface widgets and a sound on each click. The window opens on it until
// the game's own scenes are ready, and screenshots and tests use it.

namespace engine {
class Scene;
}

namespace leverleap {

inline constexpr const char* kEngineTestScene = "EngineTestScene";

/// Builds the scene: "Main Camera", spinning shapes, a line, "Hero", and "Canvas" holding
/// "HeroCard", "ClickButton" (its "Label" counts clicks), "Timer" (a radial fill), "PowerBar"
/// (a horizontal fill) and "Strip" (a scroll view of "Card 1" ... "Card 12").
void BuildEngineTestScene(engine::Scene& scene);

}  // namespace leverleap
