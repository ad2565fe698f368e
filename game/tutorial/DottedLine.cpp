#include "game/tutorial/DottedLine.h"

#include "engine/physics/Physics2D.h"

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
}

void DottedLine::setTrajectoryPoints(engine::Vec3 start, engine::Vec3 v) {
    if (static_cast<int>(lstPos.size()) < numOfTrajectoryPoints && BallPrefb) {
        while (static_cast<int>(lstPos.size()) < numOfTrajectoryPoints - 1) {
            engine::GameObject& dot = BallPrefb(transform());
            dot.SetActive(false);
            lstPos.emplace_back(dot);
        }
        engine::GameObject& marker =
            hintTemplate ? hintTemplate(transform()) : BallPrefb(transform());
        marker.SetActive(false);
        hint = marker;
        lstPos.emplace_back(marker);
    }
    const float g = engine::Physics2D::gravity.magnitude();
    float t = 0;
    for (int i = 0; i < numOfTrajectoryPoints && i < static_cast<int>(lstPos.size()); ++i) {
        if (engine::GameObject* dot = lstPos[static_cast<size_t>(i)].get()) {
            dot->transform().SetPosition(
                {start.x + v.x * t, start.y + v.y * t - 0.5f * g * t * t, 2});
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
