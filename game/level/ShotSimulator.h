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
    /// The box's lower left corner, world units; set by ShotWorldFromScene (or a stored table).
    engine::Vec2 min;
    /// The box's upper right corner, world units; set with min.
    engine::Vec2 max;
    /// Its object's tag, which decides what meeting it does; set by ShotWorldFromScene.
    std::string tag;
    /// The collider is a trigger: the flight passes through it unless the tag kills.
    bool trigger = false;
    /// The lever unit (a direct child of the level layout) it belongs to, or -1.
    int unit = -1;
    /// A wall at the screen's edge, which travels with the camera.
    bool withCamera = false;
    /// A block going to and fro: min, max are its box at the start of its travel, travel the
    /// way to the far end; one cycle out and back takes period seconds, and at the moment the
    /// flight starts it is phase seconds into it (0: leaving its start). Set by TakeMotion
    /// from the block's BlockController.
    engine::Vec2 travel{0, 0};
    /// Seconds of one cycle out and back; 0 for an obstacle that stands still.
    float period = 0;
    /// Seconds into its cycle the block is when the flight starts.
    float phase = 0;

    bool moving() const { return period > 0; }
    /// How far from its start a moving block is t seconds after the flight starts.
    engine::Vec2 OffsetAt(float t) const;
    /// The box it takes over its whole travel.
    ShotObstacle Swept() const;
};

/// The hero's two shapes relative to his origin: the body box and the foot trigger.
/// The defaults are the hero's as BuildHero makes him; nothing else writes them.
struct ShotBody {
    /// The body box's centre from his origin, world units (the box collider's offset).
    engine::Vec2 bodyCentre{0, 0.53f};
    /// The body box's width and height, world units.
    engine::Vec2 bodySize{0.36f, 1.0f};
    /// The foot trigger's centre from his origin, world units (the "foot" child's place).
    engine::Vec2 footCentre{0, 0.04f};
    /// The foot trigger's width and height, world units.
    engine::Vec2 footSize{0.3f, 0.12f};
};

/// What a flight can meet and the hero who flies.
struct ShotWorld {
    /// Every box the flight is tried against; filled by ShotWorldFromScene or a stored table.
    std::vector<ShotObstacle> obstacles;
    /// The hero's shapes; the defaults.
    ShotBody body;
    /// The gravity the hero falls with (the world's times his gravity scale).
    float gravity = -9.81f * 2.25f;
};

/// The layout unit (lever, finish: a direct child of the level layout under "Map") that a
/// part belongs to; nullptr when it is in no layout.
const engine::Transform* LayoutUnitOf(const engine::Transform* part);

/// The active box colliders of the loaded scenes but the hero's own and those of the lever
/// unit he stands on (it turns under him when the weight strikes). A moving block is taken
/// with its travel, its period and where in its cycle it is now.
ShotWorld ShotWorldFromScene(const engine::Transform* standingUnit);

struct ShotOutcome {
    enum class Verdict {
        Landed,   // safely on a lever: the next shot starts there
        Won,      // on the finish
        Died,     // a fatal landing or contact; cause says which
        Unclear,  // he met something whose outcome this model does not judge
    };
    /// How the flight ended; set by the flight when its verdict falls.
    Verdict verdict = Verdict::Unclear;
    /// What ended it: the fatal tag ("spike", "weight end", "side of Lever1", ...), or what
    /// was hit for Unclear; empty for a landing or a win.
    std::string cause;
    /// Where his origin is when the verdict falls, world units.
    engine::Vec2 hero;
    /// Seconds of flight before the verdict fell.
    float seconds = 0;
    /// The unit landed on (Landed), else -1.
    int unit = -1;
    /// How far the foot is from the nearer fatal limit of the part it reached: positive
    /// inside the safe span, negative past it; -1 for a death away from any edge.
    float margin = 0;
};

/// The flight from hero (his origin) at velocity, stepped as the physics steps it (one fixed
/// step at a time) for at most maxSeconds, launched launchDelay seconds from now: every
/// moving block is that much further on in its cycle when he leaves.
ShotOutcome SimulateShot(const ShotWorld& world, engine::Vec2 hero, engine::Vec2 velocity,
                         float maxSeconds = 6, float launchDelay = 0);

/// Flights simulated (SimulateShot and TraceShot) since the process started: what a frame
/// that must not search every charge can be held to.
long FlightsSimulated();

/// A flight traced past the standing obstacles only, with where the hero is at every step,
/// so that it can be tried against the moving blocks at many launch moments cheaply.
struct ShotPath {
    /// The verdict past the standing obstacles; set by TraceShot.
    ShotOutcome outcome;
    /// Where his origin is after each physics step, up to the verdict's, world units; filled
    /// by TraceShot.
    std::vector<engine::Vec2> heroAt;
};
ShotPath TraceShot(const ShotWorld& world, engine::Vec2 hero, engine::Vec2 velocity,
                   float maxSeconds = 6);
/// Whether the moving blocks leave the traced flight alone when it is launched launchDelay
/// seconds from now: a win traced so stays one in SimulateShot then. (A moving block that
/// does not kill but stops him counts as a miss.)
bool ClearOfMoving(const ShotWorld& world, const ShotPath& path, float launchDelay);
/// Whether some moving block's travel reaches the traced flight at all.
bool CrossesMoving(const ShotWorld& world, const ShotPath& path);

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

/// How long the weight takes, once let go, to fall drop world units onto the lever's weight
/// end and launch the hero: it falls from rest at gravityScale times the world's gravity,
/// stepped as the physics steps it.
float WeightDropSeconds(float drop, float gravityScale = 2);

/// One lever's shot as the loaded level offers it: the world without that lever's own unit
/// (walls at the screen's edges where the view will be), where the hero stands (where he
/// does on the first lever, in the middle of the safe part of each later one) and the
/// board's half width and centre, for the launch factor.
/// All copied from a LeverStand by LeverShotsOf.
struct LeverShot {
    /// The lever's unit: its index among the level layout's children.
    int unit = 0;
    /// The level without the lever's own unit, its camera walls moved by the stand's viewShift.
    ShotWorld world;
    /// Where the hero's origin stands for the shot, world units.
    engine::Vec2 hero;
    /// Half the board's width, world units, for the launch factor.
    float half = 0;
    /// The board's centre across, world units, for the launch factor.
    float centreX = 0;
};
/// What a level's lever shots are made of, in a form that can be stored: the level's
/// obstacles that can decide a flight (gems and other harmless triggers left out), and for
/// each lever where the hero stands and how far the walls at the screen's edges travel with
/// the view for its shot.
/// Set by LevelShotsOfLoadedLevel, or read from the stored table (ShotTable::FromJson).
struct LeverStand {
    /// The lever's unit: its index among the level layout's children.
    int unit = 0;
    /// Where the hero's origin stands: where he does on the first lever, in the middle of
    /// the safe span of each later one; world units.
    engine::Vec2 hero;
    /// Half the board's width, world units.
    float half = 0;
    /// The board's centre across, world units.
    float centreX = 0;
    /// How far the screen-edge walls move with the view for this lever's shot, world units;
    /// 0 on the first lever.
    float viewShift = 0;
};
/// A level's flights in storable form; made by LevelShotsOfLoadedLevel or ShotTable::FromJson.
struct LevelShots {
    /// The obstacles that can decide a flight, every moving block at the start of its cycle.
    ShotWorld world;
    /// Every lever, in unit order.
    std::vector<LeverStand> levers;
};
/// Whether an obstacle can change a flight's outcome: harmless triggers (gems) cannot.
bool DecidesAFlight(const ShotObstacle& o);
/// The loaded level scene's; no levers without a hero or a camera.
LevelShots LevelShotsOfLoadedLevel();
/// Every lever's shot: the world without the lever's own unit, its camera walls moved with
/// the view, every moving block at the start of its cycle.
std::vector<LeverShot> LeverShotsOf(const LevelShots& level);
/// Every lever of the loaded level scene; empty without a hero or a camera.
std::vector<LeverShot> LeverShotsOfLoadedLevel();
/// Whether a shot from there lands on a lever further on, or on the finish.
bool WinsFrom(const LeverShot& lever, const ShotOutcome& outcome);
/// The winning shots from one lever: how wide the window is around its best shot. Where a
/// moving block crosses the flights, a shot counts as winning when it does so for at least
/// minSeconds on end of the block's cycle: the player has that long to let go.
/// Written by the window's measure (MeasureLeverShots).
struct LeverWindow {
    /// The lever's unit.
    int lever = 0;
    /// Winning (angle, charge) pairs in all, a count.
    int shots = 0;
    /// The best shot's arrow angle, degrees: the one with most winning neighbours both ways.
    int bestAngle = 0;
    /// The best shot's charge, a mass of the bar (ChargeMasses).
    float bestMass = 0;
    /// Consecutive whole angles around the best that win at its charge, a count of degrees.
    int degrees = 0;
    /// The span of consecutive winning charges at the best angle, in mass.
    float massWidth = 0;
    /// The launch moments tried: the moving blocks' common cycle (0 when none crosses).
    float period = 0;
    /// The share of the cycle in which some shot wins.
    float share = 1;
    /// The longest stretch of the cycle in which the best shot wins, in seconds.
    float seconds = 0;
    /// The best shot wins only part of the cycle: the launch must be timed.
    bool timed = false;
    /// What sets the window: the hazard its edge shots die on ("wood", "moving box", ...),
    /// or "edge" for the boards' own edges.
    std::string limit;

    bool WideEnough(float minDegrees, float minMass) const {
        return shots > 0 && static_cast<float>(degrees) >= minDegrees && massWidth >= minMass;
    }
};
/// A window narrower than this is a lever a player hits by luck: every shipped level is
/// held to it (check-levels).
constexpr float kMinWindowDegrees = 3;
constexpr float kMinWindowMass = 0.3f;
constexpr float kMinWindowSeconds = 0.4f;

/// The windows of every lever of the loaded level under the launch coefficients a and b,
/// every arrow angle and every charge of the bar tried, and where a moving block crosses a
/// flight, every launch moment of the blocks' common cycle (a shot wins when it does for
/// minSeconds on end).
std::vector<LeverWindow> MeasureLevelWindows(float a, float b,
                                             float minSeconds = kMinWindowSeconds);
/// The shots a player can take: every whole arrow angle from minAngle to maxAngle, and
/// every charge the bar passes through (ChargeMasses).
/// The defaults are the game's (Player's arrow, Game's bar); a stored table carries its own.
struct ShotGrid {
    /// The lowest arrow angle, degrees.
    int minAngle = 20;
    /// The highest arrow angle, degrees.
    int maxAngle = 75;
    /// The bar's lowest charge, in mass.
    float minMass = 5;
    /// The bar's highest charge, in mass.
    float maxMass = 10;
    /// How much one charge step adds, in mass.
    float massPerStep = 0.06f;
};
/// The windows of these levers under the launch coefficients a and b, as
/// MeasureLevelWindows measures them.
std::vector<LeverWindow> MeasureLeverShots(const std::vector<LeverShot>& levers,
                                           const ShotGrid& grid, float a, float b,
                                           float minSeconds = kMinWindowSeconds);
/// The first lever of the loaded level (its unit) without a window as wide as the
/// minimums (kMinWindowSeconds of timing included) under the launch coefficients a and b;
/// -1 when every lever has one, or when there is no level to judge.
int FirstLeverWithoutAWin(float a, float b);

}  // namespace leverleap
