#pragma once
// The props of the staged finishers: the falling stone, the car, and the lightning bolts
// and the two traps that the hero's animation states set off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace leverleap {

class HowToDie : public engine::Component {
public:
    /// The falling stone; kinematic and hidden until thrown.
    engine::Ref<engine::GameObject> stone;
    /// Height of the stone above the hero's head when it is thrown.
    float heighStone = 0;
    /// Becomes a trigger when the stone is thrown.
    engine::Ref<engine::BoxCollider2D> top;
    /// The car, with its skeleton's "impact" animation; hidden until it drives in.
    engine::Ref<engine::GameObject> objCar;
    /// The level's content: hidden at a fatal fall.
    engine::Ref<engine::Transform> posMap;
    /// Not used: no builder fills it and nothing reads it.
    std::vector<engine::Ref<engine::GameObject>> lstObject;

    /// The holder of the bolts, placed where they strike.
    engine::Ref<engine::GameObject> lightning;
    /// The bolts under lightning, each drawn from the sky down to its origin; one of them
    /// shows at each strike.
    std::vector<engine::Ref<engine::GameObject>> bolts;
    /// The storm that darkens the sky behind the hero while the bolts strike.
    engine::Ref<engine::GameObject> stormSky;
    /// The jaws that snap shut round the hero's legs: children "JawLeft" and "JawRight".
    engine::Ref<engine::GameObject> groundTrap;
    /// The spiked block that falls onto the hero's head.
    engine::Ref<engine::GameObject> headTrap;

    void Start() override;

    /// Throws the stone from above and behind the hero so that it falls on him.
    void MoveStone(engine::Vec3 posPlayer);
    /// Drives the car in from the left to 2 units short of the hero.
    void MoveCar(engine::Vec3 posPlayer);
    void AvtiveFaleLeverOnDie();

    /// Bolt after bolt strikes target for 1.8 s.
    void StrikeLightning(engine::Transform& target);
    /// The trap at the hero's feet snaps shut.
    void SnapGroundTrap(engine::Vec3 posPlayer);
    /// The spiked block falls onto the hero's head in 0.4 s.
    void DropHeadTrap(engine::Vec3 posPlayer);

    /// Where the stone waits, relative to the hero, before it is thrown.
    static constexpr engine::Vec2 kStoneOffset{-2.0f, 5.5f};
    /// The stone's velocity from its position toward posPlayer + (1, 1): its fall from
    /// heighStone over the distance d at the speed sqrt(2 g d).
    static engine::Vec2 StoneVelocity(engine::Vec2 stonePosition, engine::Vec2 posPlayer,
                                      float heighStone, float g);

private:
    engine::Routine Bolts(engine::Ref<engine::Transform> target);
};

}  // namespace leverleap
