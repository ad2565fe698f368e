#pragma once
// The hero as an editor would hold him, and the dotted preview of his flight.

namespace engine {
class Scene;
}

namespace leverleap {

class MapLevel;
class Player;

/// "Player" (tag "Player") at the start point: skeleton, body, collider, ragdoll, DiePlayer
/// and Player; his first child the arrow holder with the arrow and its hint marker, then the
/// foot trigger "foot" with TriggerLever.
Player& BuildHero(engine::Scene& scene, MapLevel& map);

/// "DottedLine" with the dot and end-marker templates of the flight preview.
void BuildDottedLine(engine::Scene& scene);

}  // namespace leverleap
