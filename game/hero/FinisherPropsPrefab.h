#pragma once
// The props of the five finishers, as an editor would hold them: the stone, the car, the
// lightning bolts and the storm sky, the ground trap and the head trap, all hidden until
// a death calls for them.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace leverleap {

class HowToDie;

/// "HowToDie" with its props as children: "Stone" (tag "stone", kinematic, with its "top"),
/// "Car" (tag "car", the car skeleton), "Lightning" (three bolts), "StormSky",
/// "GroundTrap" (jaws "JawLeft", "JawRight") and "HeadTrap". posMap is the level content
/// hidden at a fatal fall.
HowToDie& BuildFinisherProps(engine::Scene& scene, engine::Transform& posMap);

}  // namespace leverleap
