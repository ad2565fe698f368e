#include "game/level/ShotSimulator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/hazards/BlockController.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"

namespace leverleap {

using namespace engine;

namespace {

// Two shapes touch once they are closer than their skins: 0.01 each.
constexpr float kTouch = 0.02f;

struct Box {
    Vec2 min, max;
};

Box Around(Vec2 origin, Vec2 centre, Vec2 size) {
    const Vec2 c = origin + centre;
    return {c - size / 2, c + size / 2};
}

bool Touches(const Box& a, const ShotObstacle& b) {
    return a.min.x < b.max.x + kTouch && b.min.x - kTouch < a.max.x && a.min.y < b.max.y + kTouch &&
           b.min.y - kTouch < a.max.y;
}

// The index of the layout unit an object belongs to among its siblings, or -1.
int UnitOf(const Transform& t) {
    const Transform* unit = LayoutUnitOf(&t);
    return unit ? unit->GetSiblingIndex() : -1;
}

bool IsHero(const Transform& t) {
    for (const Transform* node = &t; node; node = node->parent())
        if (node->gameObject().CompareTag(tags::Player)) return true;
    return false;
}

bool Under(const Transform& t, const Transform* ancestor) {
    for (const Transform* node = &t; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// A death away from any edge counts as a clear one: a margin of -1.
ShotOutcome Verdict(ShotOutcome::Verdict verdict, std::string cause, Vec2 hero, float t,
                    float margin = -1) {
    ShotOutcome outcome;
    outcome.margin = margin;
    outcome.verdict = verdict;
    outcome.cause = std::move(cause);
    outcome.hero = hero;
    outcome.seconds = t;
    return outcome;
}

// A moving block, as the flight meets it: its box at the start of its travel, the travel,
// its cycle and where in it it is now. A frame's step may carry it a little past an end
// before it turns, so its box is grown by one step of a slow (30 a second) frame.
void TakeMotion(const Transform& t, ShotObstacle& o) {
    const BlockController* block = t.gameObject().GetComponent<BlockController>();
    if (!block || !block->IsEnabled() || block->direction == Direction::stay) return;
    if (block->speed <= 0 || block->moveDistance <= 0) return;
    const Vec3 unit = BlockController::UnitOf(block->direction);
    const Vec3 at = t.position();
    // Not started yet: it starts where it stands now.
    const bool started = !(block->moveVector == Vec3{0, 0, 0});
    const Vec3 from = started ? block->posFrom : at;
    const float overshoot = block->moveDistance * block->speed / 30;
    const Vec2 shift{from.x - at.x, from.y - at.y};
    o.min = o.min + shift - Vec2{overshoot, overshoot};
    o.max = o.max + shift + Vec2{overshoot, overshoot};
    o.travel = Vec2{unit.x, unit.y} * block->moveDistance;
    o.period = 2 / block->speed;
    const Vec3 gone = at - from;
    const float out =
        std::clamp((gone.x * unit.x + gone.y * unit.y) / block->moveDistance, 0.0f, 1.0f);
    const float leg = o.period / 2;
    o.phase = started && block->dir < 0 ? o.period - out * leg : out * leg;
}

bool TouchesAt(const Box& a, const ShotObstacle& o, Vec2 offset) {
    ShotObstacle there = o;
    there.min = o.min + offset;
    there.max = o.max + offset;
    return Touches(a, there);
}

bool Fatal(const std::string& tag) {
    static const char* kFatal[] = {tags::spike,    tags::Ground, tags::stone, tags::right,
                                   tags::LeverDie, tags::Wood,   tags::box};
    return std::any_of(std::begin(kFatal), std::end(kFatal),
                       [&](const char* fatal) { return tag == fatal; });
}

}  // namespace

Vec2 ShotObstacle::OffsetAt(float t) const {
    if (!moving()) return {0, 0};
    float u = std::fmod(phase + t, period) / period;
    if (u < 0) u += 1;
    const float out = u < 0.5f ? 2 * u : 2 - 2 * u;
    return travel * out;
}

ShotObstacle ShotObstacle::Swept() const {
    ShotObstacle swept = *this;
    swept.min = {std::min(min.x, min.x + travel.x), std::min(min.y, min.y + travel.y)};
    swept.max = {std::max(max.x, max.x + travel.x), std::max(max.y, max.y + travel.y)};
    swept.travel = {0, 0};
    swept.period = 0;
    swept.phase = 0;
    return swept;
}

const Transform* LayoutUnitOf(const Transform* part) {
    const Transform* node = part;
    while (node && node->parent() && node->parent()->parent() &&
           node->parent()->parent()->gameObject().name != "Map")
        node = node->parent();
    return node && node->parent() && node->parent()->parent() ? node : nullptr;
}

ShotWorld ShotWorldFromScene(const Transform* standingUnit) {
    ShotWorld world;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& object : scene->objects()) {
            if (!object->activeInHierarchy()) continue;
            const Transform& t = object->transform();
            if (IsHero(t) || (standingUnit && Under(t, standingUnit))) continue;
            for (BoxCollider2D* box : object->GetComponents<BoxCollider2D>()) {
                if (!box->IsEnabled()) continue;
                // A body out of the simulation (the hero's ragdoll, made ahead) meets nothing.
                if (Rigidbody2D* body = box->attachedRigidbody(); body && !body->simulated())
                    continue;
                // Corners through the transform, so a turned part gives its true extent.
                Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                    const Vec2 local = box->offset() + Vec2{corner.x * box->size().x / 2,
                                                            corner.y * box->size().y / 2};
                    const Vec3 p = t.TransformPoint({local.x, local.y, 0});
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
                const bool withCamera =
                    t.parent() && t.parent()->parent() &&
                    t.parent()->parent()->gameObject().CompareTag(tags::MainCamera);
                ShotObstacle o{lo, hi, object->tag, box->isTrigger(), UnitOf(t), withCamera};
                TakeMotion(t, o);
                world.obstacles.push_back(o);
            }
        }
    return world;
}

namespace {

long g_flights = 0;

// The flight, step by step. With moving set, the moving blocks are met where they are at
// each step (launched launchDelay from now); without, they are left out. path, when given,
// hears where the hero is after every step.
ShotOutcome Fly(const ShotWorld& world, Vec2 hero, Vec2 velocity, float maxSeconds, bool moving,
                float launchDelay, std::vector<Vec2>* path) {
    using V = ShotOutcome::Verdict;
    ++g_flights;
    const ShotBody& b = world.body;
    // The physics steps at its own fixed rate, whatever the frame rate.
    const float kStep = Time::fixedDeltaTime;
    const int steps = static_cast<int>(maxSeconds / kStep);
    for (int i = 1; i <= steps; ++i) {
        // As the physics integrates: the velocity first, then the position with it.
        velocity.y += world.gravity * kStep;
        hero += velocity * kStep;
        if (path) path->push_back(hero);
        const float t = static_cast<float>(i) * kStep;
        const Box foot = Around(hero, b.footCentre, b.footSize);
        const Box body = Around(hero, b.bodyCentre, b.bodySize);
        const float footX = hero.x + b.footCentre.x;
        auto meets = [&](const Box& part, const ShotObstacle& o) {
            if (!o.moving()) return Touches(part, o);
            return moving && TouchesAt(part, o, o.OffsetAt(launchDelay + t));
        };

        // The foot's landing rules come first: it reaches a board before the body does.
        for (const ShotObstacle& o : world.obstacles) {
            if (!meets(foot, o)) continue;
            if (o.tag == tags::Lever1) {
                const float nearMargin = footX - 0.04f - o.min.x;
                const float farMargin = o.max.x - footX - 0.2f;
                if (nearMargin < 0) return Verdict(V::Died, "near edge", hero, t, nearMargin);
                if (farMargin < 0) return Verdict(V::Died, "far end", hero, t, farMargin);
                ShotOutcome landed =
                    Verdict(V::Landed, "", hero, t, std::min(nearMargin, farMargin));
                landed.unit = o.unit;
                return landed;
            }
            if (o.tag == tags::finish) {
                const float nearMargin = footX - o.min.x;
                const float farMargin = o.max.x - (footX + 0.1f);
                if (nearMargin <= 0 || farMargin < 0)
                    return Verdict(V::Died, "finish edge", hero, t,
                                   std::min(nearMargin, farMargin));
                return Verdict(V::Won, "", hero, t, std::min(nearMargin, farMargin));
            }
            if (o.tag == tags::LeverDie) return Verdict(V::Died, "weight end", hero, t);
        }
        for (const ShotObstacle& o : world.obstacles) {
            if (!meets(body, o)) continue;
            if (Fatal(o.tag)) return Verdict(V::Died, o.tag, hero, t);
            if (o.trigger) continue;  // gems and the like
            if ((o.tag == tags::Lever1 || o.tag == tags::finish) && !(o.min.x < footX))
                return Verdict(V::Died, "side of " + o.tag, hero, t);
            return Verdict(V::Unclear, "hit " + (o.tag.empty() ? "an untagged wall" : o.tag), hero,
                           t, 0);
        }
    }
    return Verdict(V::Unclear, "still flying", hero, maxSeconds, 0);
}

}  // namespace

long FlightsSimulated() {
    return g_flights;
}

ShotOutcome SimulateShot(const ShotWorld& world, Vec2 hero, Vec2 velocity, float maxSeconds,
                         float launchDelay) {
    return Fly(world, hero, velocity, maxSeconds, true, launchDelay, nullptr);
}

ShotPath TraceShot(const ShotWorld& world, Vec2 hero, Vec2 velocity, float maxSeconds) {
    ShotPath path;
    path.outcome = Fly(world, hero, velocity, maxSeconds, false, 0, &path.heroAt);
    return path;
}

bool ClearOfMoving(const ShotWorld& world, const ShotPath& path, float launchDelay) {
    const ShotBody& b = world.body;
    const float kStep = Time::fixedDeltaTime;
    // At the verdict's own step the foot's rules come first: a landing there stands.
    const size_t before = path.heroAt.empty() ? 0 : path.heroAt.size() - 1;
    for (const ShotObstacle& o : world.obstacles) {
        // A moving trigger that does not kill (a gem) lets the flight through.
        if (!o.moving() || (o.trigger && !Fatal(o.tag))) continue;
        const ShotObstacle swept = o.Swept();
        for (size_t i = 0; i < before; ++i) {
            const Box body = Around(path.heroAt[i], b.bodyCentre, b.bodySize);
            if (!Touches(body, swept)) continue;
            const float t = static_cast<float>(i + 1) * kStep;
            if (TouchesAt(body, o, o.OffsetAt(launchDelay + t))) return false;
        }
    }
    return true;
}

bool CrossesMoving(const ShotWorld& world, const ShotPath& path) {
    const ShotBody& b = world.body;
    const size_t before = path.heroAt.empty() ? 0 : path.heroAt.size() - 1;
    for (const ShotObstacle& o : world.obstacles) {
        if (!o.moving() || (o.trigger && !Fatal(o.tag))) continue;
        const ShotObstacle swept = o.Swept();
        for (size_t i = 0; i < before; ++i)
            if (Touches(Around(path.heroAt[i], b.bodyCentre, b.bodySize), swept)) return true;
    }
    return false;
}

Vec2 SteppedFlightAt(Vec2 start, Vec2 velocity, float gravity, float step, float t) {
    Vec2 at = start;
    float reached = 0;
    // Whole steps up to t (a hair of slack for float sums of the step), then part of one.
    while (reached + step <= t + step * 1e-4f) {
        velocity.y += gravity * step;
        at += velocity * step;
        reached += step;
    }
    const float f = (t - reached) / step;
    if (f <= 0) return at;
    const Vec2 next = at + Vec2{velocity.x, velocity.y + gravity * step} * step;
    return at * (1 - f) + next * f;
}

Vec2 LaunchVelocity(int angleDegrees, float mass, float k) {
    const float theta = static_cast<float>(angleDegrees) * 3.14159265f / 180.0f;
    return {k * mass * 1.5f * std::cos(theta), k * mass * 1.5f * std::sin(theta)};
}

float WeightDropSeconds(float drop, float gravityScale) {
    const float kStep = Time::fixedDeltaTime;
    float fallen = 0, speed = 0;
    int steps = 0;
    while (fallen < drop && steps < 1000) {
        speed += 9.81f * gravityScale * kStep;
        fallen += speed * kStep;
        ++steps;
    }
    return static_cast<float>(steps) * kStep;
}

bool DecidesAFlight(const ShotObstacle& o) {
    // The foot's landing rules read these tags, trigger or not; the body's skip a trigger
    // that does not kill, and so do the moving blocks' checks.
    return !o.trigger || Fatal(o.tag) || o.tag == tags::Lever1 || o.tag == tags::finish ||
           o.tag == tags::LeverDie;
}

LevelShots LevelShotsOfLoadedLevel() {
    LevelShots level;
    // The tools ask of whatever scene is loaded: no level there means no shots.
    Player* player = Player::instance.get();
    Camera* camera = Camera::main();
    if (!player || !camera) return level;
    // The boards, by unit: the one each lever's hero stands on.
    std::map<int, ShotObstacle> boards;
    for (ShotObstacle& o : ShotWorldFromScene(nullptr).obstacles) {
        if ((o.tag == tags::Lever0 || o.tag == tags::Lever1) && o.unit >= 0) boards[o.unit] = o;
        // Every block started with the level; the moments tried run from that start.
        o.phase = 0;
        if (DecidesAFlight(o)) level.world.obstacles.push_back(o);
    }
    const float halfView = camera->orthographicSize * static_cast<float>(Screen::width) /
                           static_cast<float>(Screen::height);
    // The walls travel with the camera as the plain rule moves it (the lever's left edge at
    // the view's left edge), wherever the framing has the camera look.
    float cameraX = camera->transform().position().x;
    if (const Transform* walls = camera->transform().Find("Walls"))
        cameraX += walls->localPosition().x;
    for (const auto& [unit, board] : boards) {
        LeverStand stand;
        stand.unit = unit;
        // Where he stands, and where the view is, when this lever's shot is taken: the
        // landing rules' safe span runs from 0.04 past the near edge to 0.2 short of the end.
        stand.hero = player->transform().position().xy();
        if (board.tag != tags::Lever0) {
            stand.hero = {((board.min.x + 0.04f) + (board.max.x - 0.2f)) / 2, board.max.y};
            stand.viewShift = (board.min.x + halfView) - cameraX;
        }
        stand.half = (board.max.x - board.min.x) / 2;
        stand.centreX = board.min.x + stand.half;
        level.levers.push_back(stand);
    }
    return level;
}

std::vector<LeverShot> LeverShotsOf(const LevelShots& level) {
    std::vector<LeverShot> shots;
    for (const LeverStand& stand : level.levers) {
        LeverShot shot;
        shot.unit = stand.unit;
        shot.hero = stand.hero;
        shot.half = stand.half;
        shot.centreX = stand.centreX;
        shot.world.body = level.world.body;
        shot.world.gravity = level.world.gravity;
        for (ShotObstacle o : level.world.obstacles) {
            if (o.unit == stand.unit) continue;
            if (o.withCamera) {
                o.min.x += stand.viewShift;
                o.max.x += stand.viewShift;
            }
            shot.world.obstacles.push_back(o);
        }
        shots.push_back(std::move(shot));
    }
    return shots;
}

std::vector<LeverShot> LeverShotsOfLoadedLevel() {
    return LeverShotsOf(LevelShotsOfLoadedLevel());
}

bool WinsFrom(const LeverShot& lever, const ShotOutcome& outcome) {
    return outcome.verdict == ShotOutcome::Verdict::Won ||
           (outcome.verdict == ShotOutcome::Verdict::Landed && outcome.unit > lever.unit);
}

namespace {

struct Grid {
    std::vector<int> angles;
    std::vector<float> masses;
    std::vector<std::vector<bool>> wins;  // [angle][mass]
};

LeverWindow Measure(const Grid& grid, int lever) {
    LeverWindow window;
    window.lever = lever;
    // The best shot is the one with the most winning neighbours in both directions.
    int bestScore = -1, bestA = -1, bestM = -1;
    for (size_t a = 0; a < grid.angles.size(); ++a)
        for (size_t m = 0; m < grid.masses.size(); ++m) {
            if (!grid.wins[a][m]) continue;
            ++window.shots;
            size_t lo = a, hi = a;
            while (lo > 0 && grid.wins[lo - 1][m]) --lo;
            while (hi + 1 < grid.angles.size() && grid.wins[hi + 1][m]) ++hi;
            size_t left = m, right = m;
            while (left > 0 && grid.wins[a][left - 1]) --left;
            while (right + 1 < grid.masses.size() && grid.wins[a][right + 1]) ++right;
            const int score =
                static_cast<int>(std::min(a - lo, hi - a) * 4 + std::min(m - left, right - m));
            if (score > bestScore) {
                bestScore = score;
                bestA = static_cast<int>(a);
                bestM = static_cast<int>(m);
                window.degrees = static_cast<int>(hi - lo + 1);
                window.massWidth = grid.masses[right] - grid.masses[left];
            }
        }
    if (bestA >= 0) {
        window.bestAngle = grid.angles[static_cast<size_t>(bestA)];
        window.bestMass = grid.masses[static_cast<size_t>(bestM)];
    }
    return window;
}

int Gcd(int a, int b) {
    return b ? Gcd(b, a % b) : a;
}

// The launch moments to try, in physics steps: the common cycle of the moving blocks the
// flights cross (their cycles in whole steps), at most a minute.
int CommonCycleSteps(const ShotWorld& world, const std::vector<bool>& crossed) {
    const float step = Time::fixedDeltaTime;
    long cycle = 1;
    for (size_t i = 0; i < world.obstacles.size(); ++i) {
        if (!crossed[i]) continue;
        const long steps = std::max(1L, std::lround(world.obstacles[i].period / step));
        cycle = cycle / Gcd(static_cast<int>(cycle), static_cast<int>(steps)) * steps;
        cycle = std::min(cycle, static_cast<long>(60 / step));
    }
    return static_cast<int>(cycle);
}

// The longest run of true, going round the cycle.
int LongestRun(const std::vector<bool>& bits) {
    const size_t n = bits.size();
    if (n == 0) return 0;
    if (std::all_of(bits.begin(), bits.end(), [](bool b) { return b; })) return static_cast<int>(n);
    int best = 0, run = 0;
    for (size_t i = 0; i < 2 * n; ++i) {
        run = bits[i % n] ? run + 1 : 0;
        best = std::max(best, run);
    }
    return std::min(best, static_cast<int>(n));
}

// The middle of the longest run, in steps.
int MiddleOfLongestRun(const std::vector<bool>& bits) {
    const size_t n = bits.size();
    int best = 0, run = 0, middle = 0;
    for (size_t i = 0; i < 2 * n; ++i) {
        run = bits[i % n] ? run + 1 : 0;
        if (run > best && run <= static_cast<int>(n)) {
            best = run;
            middle = static_cast<int>((i + 1 - static_cast<size_t>(run) / 2 - 1) % n);
        }
    }
    return middle;
}

std::string KindOf(const std::string& tag) {
    if (tag == tags::Wood) return "wood";
    return tag;
}

// The name of what a shot died on, for the window's limit: a hazard's kind, "moving ..."
// when it moves, or "edge" for a board's or the platform's edges.
std::string Limit(const ShotWorld& world, const ShotOutcome& outcome) {
    if (outcome.verdict != ShotOutcome::Verdict::Died) return "";
    for (const char* tag : {tags::spike, tags::stone, tags::Wood, tags::box})
        if (outcome.cause == tag) {
            const std::string kind = KindOf(tag);
            // Moving when the hero died inside a moving block's travel.
            const ShotBody& b = world.body;
            const Vec2 c = outcome.hero + b.bodyCentre;
            for (const ShotObstacle& o : world.obstacles)
                if (o.moving() && o.tag == tag) {
                    const ShotObstacle swept = o.Swept();
                    if (c.x > swept.min.x - 0.5f && c.x < swept.max.x + 0.5f &&
                        c.y > swept.min.y - 0.8f && c.y < swept.max.y + 0.8f)
                        return "moving " + kind;
                }
            return kind;
        }
    return "edge";
}

// One lever's window: the flights past the standing obstacles first; those that win there
// are tried against the moving blocks at every launch moment of their cycle, and count as
// winning when they do so for at least minSeconds on end.
LeverWindow MeasureLever(const LeverShot& lever, Grid& grid, float k, float minSeconds) {
    const ShotWorld& world = lever.world;
    const float step = Time::fixedDeltaTime;
    const size_t angles = grid.angles.size(), masses = grid.masses.size();
    auto velocity = [&](size_t a, size_t m) {
        return LaunchVelocity(grid.angles[a], grid.masses[m], k);
    };
    auto onward = [&](const ShotOutcome& outcome) { return WinsFrom(lever, outcome); };

    std::vector<std::vector<ShotPath>> paths(angles, std::vector<ShotPath>(masses));
    std::vector<std::vector<bool>> crossing(angles, std::vector<bool>(masses, false));
    std::vector<bool> crossed(world.obstacles.size(), false);
    for (size_t a = 0; a < angles; ++a)
        for (size_t m = 0; m < masses; ++m) {
            paths[a][m] = TraceShot(world, lever.hero, velocity(a, m));
            if (!onward(paths[a][m].outcome)) continue;
            for (size_t i = 0; i < world.obstacles.size(); ++i) {
                if (!world.obstacles[i].moving()) continue;
                ShotWorld alone;
                alone.body = world.body;
                alone.obstacles = {world.obstacles[i]};
                if (CrossesMoving(alone, paths[a][m])) crossed[i] = crossing[a][m] = true;
            }
        }
    const bool anyCrossing = std::find(crossed.begin(), crossed.end(), true) != crossed.end();
    const int cycle = anyCrossing ? CommonCycleSteps(world, crossed) : 1;

    std::vector<std::vector<int>> runs(angles, std::vector<int>(masses, 0));
    std::vector<std::vector<int>> middles(angles, std::vector<int>(masses, 0));
    std::vector<bool> someWin(static_cast<size_t>(cycle), false);
    grid.wins.assign(angles, std::vector<bool>(masses, false));
    for (size_t a = 0; a < angles; ++a)
        for (size_t m = 0; m < masses; ++m) {
            if (!onward(paths[a][m].outcome)) continue;
            if (!crossing[a][m]) {
                runs[a][m] = cycle;
                someWin.assign(someWin.size(), true);
                grid.wins[a][m] = true;
                continue;
            }
            std::vector<bool> clear(static_cast<size_t>(cycle));
            for (int moment = 0; moment < cycle; ++moment) {
                clear[static_cast<size_t>(moment)] =
                    ClearOfMoving(world, paths[a][m], static_cast<float>(moment) * step);
                if (clear[static_cast<size_t>(moment)]) someWin[static_cast<size_t>(moment)] = true;
            }
            runs[a][m] = LongestRun(clear);
            middles[a][m] = MiddleOfLongestRun(clear);
            grid.wins[a][m] = static_cast<float>(runs[a][m]) * step >= minSeconds - 1e-4f;
        }
    LeverWindow window = Measure(grid, lever.unit);
    if (anyCrossing) {
        window.period = static_cast<float>(cycle) * step;
        window.share = static_cast<float>(std::count(someWin.begin(), someWin.end(), true)) /
                       static_cast<float>(cycle);
    }
    if (window.shots == 0) return window;
    const size_t a = static_cast<size_t>(window.bestAngle - grid.angles.front());
    const size_t m = static_cast<size_t>(
        std::find(grid.masses.begin(), grid.masses.end(), window.bestMass) - grid.masses.begin());
    window.seconds = static_cast<float>(runs[a][m]) * step;
    window.timed = crossing[a][m] && runs[a][m] < cycle;
    // What the shots just outside the window die on, at the best shot's moment.
    const float moment = static_cast<float>(middles[a][m]) * step;
    std::map<std::string, int> limits;
    auto edgeOf = [&](long na, long nm) {
        if (na < 0 || nm < 0 || na >= static_cast<long>(angles) || nm >= static_cast<long>(masses))
            return;
        const ShotOutcome outcome =
            SimulateShot(world, lever.hero,
                         velocity(static_cast<size_t>(na), static_cast<size_t>(nm)), 6, moment);
        const std::string limit = Limit(world, outcome);
        if (!limit.empty()) ++limits[limit];
    };
    long lo = static_cast<long>(a), hi = lo;
    while (lo > 0 && grid.wins[static_cast<size_t>(lo - 1)][m]) --lo;
    while (hi + 1 < static_cast<long>(angles) && grid.wins[static_cast<size_t>(hi + 1)][m]) ++hi;
    edgeOf(lo - 1, static_cast<long>(m));
    edgeOf(hi + 1, static_cast<long>(m));
    if (window.timed) {
        // The moving block the best shot has to time.
        window.limit = "moving";
        for (const ShotObstacle& o : world.obstacles) {
            if (!o.moving()) continue;
            ShotWorld alone;
            alone.body = world.body;
            alone.obstacles = {o};
            if (!CrossesMoving(alone, paths[a][m])) continue;
            window.limit = "moving " + KindOf(o.tag);
            break;
        }
    } else if (!limits.empty()) {
        // A hazard over the boards' edges when both are there.
        window.limit =
            std::max_element(limits.begin(), limits.end(), [](const auto& x, const auto& y) {
                const bool xe = x.first == "edge", ye = y.first == "edge";
                return xe != ye ? xe : x.second < y.second;
            })->first;
    } else {
        window.limit = "range";
    }
    return window;
}

}  // namespace

std::vector<LeverWindow> MeasureLeverShots(const std::vector<LeverShot>& levers,
                                           const ShotGrid& shots, float a, float b,
                                           float minSeconds) {
    std::vector<LeverWindow> windows;
    Grid grid;
    for (int angle = shots.minAngle; angle <= shots.maxAngle; ++angle) grid.angles.push_back(angle);
    grid.masses = ChargeMasses(shots.minMass, shots.maxMass, shots.massPerStep);
    for (const LeverShot& lever : levers) {
        const float k = Player::LaunchFactor(lever.centreX - lever.hero.x, lever.half, a, b);
        windows.push_back(MeasureLever(lever, grid, k, minSeconds));
    }
    return windows;
}

std::vector<LeverWindow> MeasureLevelWindows(float a, float b, float minSeconds) {
    // As above: a scene with no level measures no windows.
    const Game* game = Game::instance.get();
    const Player* player = Player::instance.get();
    if (!game || !player) return {};
    const ShotGrid grid{player->minAngle, player->maxAngle, game->minMass, game->maxMass,
                        game->massPerFrame};
    return MeasureLeverShots(LeverShotsOfLoadedLevel(), grid, a, b, minSeconds);
}

int FirstLeverWithoutAWin(float a, float b) {
    for (const LeverWindow& window : MeasureLevelWindows(a, b, kMinWindowSeconds))
        if (!window.WideEnough(kMinWindowDegrees, kMinWindowMass)) return window.lever;
    return -1;
}

std::vector<float> ChargeMasses(float minMass, float maxMass, float perStep) {
    // The same float steps the bar takes, so a release can be matched exactly.
    std::vector<float> masses;
    float mass = minMass;
    do {
        mass += perStep;
        masses.push_back(mass);
    } while (mass < maxMass);
    return masses;
}

}  // namespace leverleap
