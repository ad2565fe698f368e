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
    Direction direction = Direction::stay;
    /// The block covers moveDistance x speed world units per second.
    float speed = 1;
    float moveDistance = 2;
    /// 1 outward, -1 back.
    int dir = 1;
    engine::Vec3 posFrom;
    engine::Vec3 posTo;
    engine::Vec3 moveVector;

    void Start() override;
    void Update() override;

    /// The unit vector of a direction; zero for stay.
    static engine::Vec3 UnitOf(Direction direction);

private:
    bool PastAnEnd(engine::Vec3 at) const;
};

}  // namespace leverleap
