#pragma once
// The hero's particle effects: the controller on the hero and one effect object per kind,
// under the hero's child "Effects", each hidden until it is played.

namespace leverleap {

class Player;
class ParticleController;

/// Adds the ParticleController to the hero, builds every effect, and hands the controller
/// and the main camera's CameraZoom (when there is one) to the hero.
ParticleController& BuildHeroEffects(Player& player);

}  // namespace leverleap
