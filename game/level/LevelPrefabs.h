#pragma once
// The level elements as an editor would hold them, built from their plain definitions.

#include <string>

#include "engine/core/GameObject.h"
#include "game/level/LevelLayout.h"

namespace leverleap {

/// A lever unit under parent: the unit (with InitLever) holds the lever (with Lever) and
/// the pivot; the lever's children are the landing part ("Lever0" for the first lever, else
/// "Lever1"), the "LeverDie" part (its collider the lever's boxRight), the weight anchor over
/// the weight end (the lever's weightAnchor), and "LeverCenter".
engine::GameObject& BuildLever(engine::Transform* parent, const LeverDef& def,
                               const std::string& name);
/// The finish unit under parent, with Finish naming its flag (hidden until the win) and its
/// win burst, and the platform tagged "finish".
engine::GameObject& BuildFinish(engine::Transform* parent, const FinishDef& def);
/// The "start" marker under parent.
engine::GameObject& BuildStart(engine::Transform* parent, const StartDef& def);
/// A hazard under parent, its collider tagged after its kind; one with a direction moves
/// to and fro (BlockController, on a kinematic body so that it pushes what it meets).
engine::GameObject& BuildHazard(engine::Transform* parent, const HazardDef& def,
                                const std::string& name);
/// A gem under parent: a trigger that pays when the hero touches it, with its sparkle
/// (hidden until it is taken) as its first child.
engine::GameObject& BuildGem(engine::Transform* parent, const GemDef& def, const std::string& name);
/// A falling-rock pick-up under parent: a trigger tagged "rock" with FallingRock, which pays
/// gems when the hero flies through it and is gone.
engine::GameObject& BuildRock(engine::Transform* parent, const RockDef& def,
                              const std::string& name);
/// A whole layout: the lever units in order, then the finish, the start marker, the hazards,
/// the gems and the falling rocks; every direct child carries InitLever.
engine::GameObject& BuildLevel(engine::Transform* parent, const LevelDef& def,
                               const std::string& name);

}  // namespace leverleap
