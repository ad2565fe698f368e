#include "game/tutorial/DottedLine.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/hero/Player.h"
#include "game/level/ShotSimulator.h"

namespace leverleap {

void DottedLine::Awake() {
    if (!Instance) Instance = this;
}

void DottedLine::Start() {
    if (!BallPrefb) return;
    for (int i = 0; i < numOfTrajectoryPoints; ++i) {
        engine::GameObject& dot = BallPrefb(transform());
        dot.SetActive(false);
        lstPos.emplace_back(dot);
    }
    if (preparedPoints > numOfTrajectoryPoints) MakePoints(preparedPoints);
}

void DottedLine::MakePoints(int count) {
    if (static_cast<int>(lstPos.size()) >= count || !BallPrefb) return;
    while (static_cast<int>(lstPos.size()) < count - 1) {
        engine::GameObject& dot = BallPrefb(transform());
        dot.SetActive(false);
        lstPos.emplace_back(dot);
    }
    engine::GameObject& marker = hintTemplate ? hintTemplate(transform()) : BallPrefb(transform());
    marker.SetActive(false);
    hint = marker;
    lstPos.emplace_back(marker);
}

void DottedLine::setTrajectoryPoints(engine::Vec3 start, engine::Vec3 v) {
    MakePoints(numOfTrajectoryPoints);
    const float g = engine::Physics2D::gravity.magnitude();
    // The hero flies this path 1.5 times as fast (his launch is 1.5 v, his gravity 2.25 g):
    // one physics step of his is 1.5 steps of the preview's time. Stepped as the physics
    // steps him, the dots lie on the path he really flies.
    const float step = std::sqrt(Player::kGravityScale) * engine::Time::fixedDeltaTime;
    float t = 0;
    for (int i = 0; i < numOfTrajectoryPoints && i < static_cast<int>(lstPos.size()); ++i) {
        if (engine::GameObject* dot = lstPos[static_cast<size_t>(i)].get()) {
            const engine::Vec2 at = SteppedFlightAt(start.xy(), v.xy(), -g, step, t);
            dot->transform().SetPosition({at.x, at.y, 2});
            dot->SetActive(true);
        }
        t += 0.045f;
    }
}

void DottedLine::Clear() {
    for (int i = 0; i < numOfTrajectoryPoints && i < static_cast<int>(lstPos.size()); ++i)
        if (engine::GameObject* dot = lstPos[static_cast<size_t>(i)].get()) dot->SetActive(false);
}

}  // namespace leverleap
