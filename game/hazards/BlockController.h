#pragma once
// Moves an obstacle to and fro along a straight line at a constant speed: from where it
// starts to moveDistance away in its direction, reversing at either end. What touching it
// does is the business of its collider's tag.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/hazards/Direction.h"

namespace leverleap {

class BlockController : public engine::Component {
public:
    /// The way the block first moves from where it starts; set by BuildHazard from the hazard's
    /// move "direction".
    Direction direction = Direction::stay;
    /// The block covers moveDistance x speed world units per second.
    float speed = 1;
    /// How far the block travels from its start, in world units; set by BuildHazard from the
    /// hazard's move "distance".
    float moveDistance = 2;
    /// 1 outward, -1 back.
    int dir = 1;
    /// The block's world position at its first frame: one end of its run; set by Start.
    engine::Vec3 posFrom;
    /// The other end of its run, moveDistance along direction from posFrom; set by Start.
    engine::Vec3 posTo;
    /// From posFrom to posTo, in world units; set by Start, scaled by speed each Update.
    engine::Vec3 moveVector;

    void Start() override;
    void Update() override;

    /// The unit vector of a direction; zero for stay.
    static engine::Vec3 UnitOf(Direction direction);

private:
    bool PastAnEnd(engine::Vec3 at) const;
};

}  // namespace leverleap
