#pragma once
// The hero as an editor would hold him, and the dotted preview of his flight.

#include "engine/anim/AnimatorController.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace leverleap {

class MapLevel;
class Player;

/// "Player" (tag "Player") at the start point: skeleton, body, collider, ragdoll, DiePlayer
/// and Player; his children the arrow holder with the arrow and its hint marker (Player's
/// arrowHolder, arrow and hintMarker), then the foot trigger "foot" with TriggerLever. He is
/// dressed as hero heroId from the start, so that his animator knows the skin.
Player& BuildHero(engine::Scene& scene, MapLevel& map, int heroId);

/// The hero's animator as data: the states of a jump (charging, jump, flying, falling,
/// landing), the idle dance, the walk and the exit jump at the finish, the get-up after a
/// ragdoll and the finishers, and the transitions the level's events drive between them.
engine::AnimatorController HeroAnimatorController();

/// "DottedLine" with the dot and end-marker templates of the flight preview.
void BuildDottedLine(engine::Scene& scene);

}  // namespace leverleap
