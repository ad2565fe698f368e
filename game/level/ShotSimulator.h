#pragma once
// A hero's flight from a lever, worked out without running the level: the launch a shot
// gives, the path his body and foot sweep, and what they meet first, judged by the same
// rules as the landing and contact code. The bot plans its shots with it and the level
// checker measures every lever's winning window with it; a test holds it to the real game.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace leverleap {

/// One collider the flight can meet, as a world-space box.
struct ShotObstacle {
    engine::Vec2 min;
    engine::Vec2 max;
    std::string tag;
    bool trigger = false;
    /// The lever unit (a direct child of the level layout) it belongs to, or -1.
    int unit = -1;
    /// A wall at the screen's edge, which travels with the camera.
    bool withCamera = false;
};

/// The hero's two shapes relative to his origin: the body box and the foot trigger.
struct ShotBody {
    engine::Vec2 bodyCentre{0, 0.53f};
    engine::Vec2 bodySize{0.36f, 1.0f};
    engine::Vec2 footCentre{0, 0.04f};
    engine::Vec2 footSize{0.3f, 0.12f};
};

struct ShotWorld {
    std::vector<ShotObstacle> obstacles;
    ShotBody body;
    /// The gravity the hero falls with (the world's times his gravity scale).
    float gravity = -9.81f * 2.25f;
};

/// The layout unit (lever, finish: a direct child of the level layout under "Map") that a
/// part belongs to; nullptr when it is in no layout.
const engine::Transform* LayoutUnitOf(const engine::Transform* part);

/// The active box colliders of the loaded scenes but the hero's own and those of the lever
/// unit he stands on (it turns under him when the weight strikes). A moving block counts as
/// the whole box it sweeps over its travel, wherever it is now.
ShotWorld ShotWorldFromScene(const engine::Transform* standingUnit);

struct ShotOutcome {
    enum class Verdict {
        Landed,   // safely on a lever: the next shot starts there
        Won,      // on the finish
        Died,     // a fatal landing or contact; cause says which
        Unclear,  // he met something whose outcome this model does not judge
    };
    Verdict verdict = Verdict::Unclear;
    std::string cause;
    /// Where his origin is when the verdict falls, and after how long.
    engine::Vec2 hero;
    float seconds = 0;
    /// The unit landed on (Landed), else -1.
    int unit = -1;
    /// How far the foot is from the nearer fatal limit of the part it reached: positive
    /// inside the safe span, negative past it; -1 for a death away from any edge.
    float margin = 0;
};

/// The flight from hero (his origin) at velocity, stepped as the physics steps it (one fixed
/// step at a time) for at most maxSeconds.
ShotOutcome SimulateShot(const ShotWorld& world, engine::Vec2 hero, engine::Vec2 velocity,
                         float maxSeconds = 6);

/// Where a body thrown from start at velocity is after t seconds, integrated as the physics
/// integrates it (velocity first, then position, one step at a time) and taken linearly
/// between the two steps around t.
engine::Vec2 SteppedFlightAt(engine::Vec2 start, engine::Vec2 velocity, float gravity, float step,
                             float t);

/// The velocity a release at this arrow angle and charge gives when the weight strikes:
/// k is the launch factor of where he stands.
engine::Vec2 LaunchVelocity(int angleDegrees, float mass, float k = 1);

/// The masses the bar passes through while the button is held, in order, from its lowest
/// to its highest: a release after n charge steps gives element n - 1.
std::vector<float> ChargeMasses(float minMass = 5, float maxMass = 10, float perStep = 0.06f);

/// One lever's shot as the loaded level offers it: the world without that lever's own unit
/// (walls at the screen's edges where the view will be), where the hero stands (where he
/// does on the first lever, in the middle of the safe part of each later one) and the
/// board's half width and centre, for the launch factor.
struct LeverShot {
    int unit = 0;
    ShotWorld world;
    engine::Vec2 hero;
    float half = 0;
    float centreX = 0;
};
/// Every lever of the loaded level scene; empty without a hero or a camera.
std::vector<LeverShot> LeverShotsOfLoadedLevel();
/// Whether a shot from there lands on a lever further on, or on the finish.
bool WinsFrom(const LeverShot& lever, const ShotOutcome& outcome);
/// The winning shots from one lever: how wide the window is around its best shot.
struct LeverWindow {
    int lever = 0;
    int shots = 0;  // winning (angle, charge) pairs in all
    int bestAngle = 0;
    float bestMass = 0;
    int degrees = 0;      // consecutive angles around the best that win at its charge
    float massWidth = 0;  // the span of consecutive winning charges at the best angle

    bool WideEnough(float minDegrees, float minMass) const {
        return shots > 0 && static_cast<float>(degrees) >= minDegrees && massWidth >= minMass;
    }
};
/// A window narrower than this is a lever a player hits by luck: every shipped level is
/// held to it (check-levels).
constexpr float kMinWindowDegrees = 3;
constexpr float kMinWindowMass = 0.3f;

/// The windows of every lever of the loaded level under the launch coefficients a and b,
/// every arrow angle and every charge of the bar tried.
std::vector<LeverWindow> MeasureLevelWindows(float a, float b);
/// The first lever of the loaded level (its unit) without a window as wide as the
/// minimums under the launch coefficients a and b; -1 when every lever has one, or when
/// there is no level to judge.
int FirstLeverWithoutAWin(float a, float b);

}  // namespace leverleap
