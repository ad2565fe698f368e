#pragma once
// The dotted preview of the hero's path while the weight is charged.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class DottedLine : public engine::Component {
public:
    static inline engine::Ref<DottedLine>& Instance = sceneContext.parts.dottedLine;

    /// How many points are drawn.
    int numOfTrajectoryPoints = 20;
    /// How many points (the end marker the last) Start makes ahead of the first preview,
    /// when more than numOfTrajectoryPoints: the most a charge draws, so that no frame of
    /// the charge makes any.
    int preparedPoints = 0;
    /// The dots made so far (the last one the end marker, once made).
    std::vector<engine::Ref<engine::GameObject>> lstPos;
    /// The end marker, the last of lstPos; made by setTrajectoryPoints on the first charge step.
    engine::Ref<engine::GameObject> hint;
    /// Makes one dot, or the end marker, under the given parent.
    std::function<engine::GameObject&(engine::Transform& parent)> BallPrefb;
    /// Makes the end marker under the given parent (BallPrefb's dot without it); set by
    /// BuildDottedLine.
    std::function<engine::GameObject&(engine::Transform& parent)> hintTemplate;

    void Awake() override;
    void Start() override;

    /// Shows the path from start with velocity v, one point every 0.045 s of flight under
    /// the 2D gravity.
    void setTrajectoryPoints(engine::Vec3 pStartPosition, engine::Vec3 pVelocity);
    /// Hides points 0 to numOfTrajectoryPoints - 1.
    void Clear();

private:
    /// Makes dots up to count - 1, then the end marker, when fewer than count exist.
    void MakePoints(int count);
};

}  // namespace leverleap
