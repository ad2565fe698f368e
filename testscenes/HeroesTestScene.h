#pragma once
// A scene of the heroes screen alone, opened on the player's profile: the store, the
// persistent holder with its video broker, the remote configuration, the screen with its
// cards, and a stand-in for the home screen's heroes button with its notification dot.

namespace engine {
class Scene;
}

namespace leverleap {

inline constexpr const char* kHeroesTestScene = "HeroesTestScene";

/// Builds the scene; the cards are built and the panel opens on the first frame, as the
/// home screen's heroes button would open it.
void BuildHeroesTestScene(engine::Scene& scene);

}  // namespace leverleap
