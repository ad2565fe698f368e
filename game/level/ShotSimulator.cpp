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
        if (node->gameObject().CompareTag("Player")) return true;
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

// A moving block can be anywhere on its path by the time the hero gets there, so the
// flight counts the whole box it sweeps between the two ends of its travel as taken.
void SweepTravel(const Transform& t, Vec2& lo, Vec2& hi) {
    const BlockController* block = t.gameObject().GetComponent<BlockController>();
    if (!block || !block->IsEnabled() || block->direction == Direction::stay) return;
    Vec3 from = block->posFrom, to = block->posTo;
    if (block->moveVector == Vec3{0, 0, 0}) {
        // Not started yet: it starts where it stands now.
        from = t.position();
        to = from + BlockController::UnitOf(block->direction) * block->moveDistance;
    }
    // A frame's step may carry it a little past an end before it turns.
    const float overshoot = std::fabs(block->moveDistance * block->speed) / 30;
    const Vec3 along = BlockController::UnitOf(block->direction) * overshoot;
    from = from - along;
    to = to + along;
    const Vec3 at = t.position();
    const Vec2 boxLo = lo, boxHi = hi;
    for (Vec3 end : {from, to}) {
        const Vec2 shift{end.x - at.x, end.y - at.y};
        lo = {std::min(lo.x, boxLo.x + shift.x), std::min(lo.y, boxLo.y + shift.y)};
        hi = {std::max(hi.x, boxHi.x + shift.x), std::max(hi.y, boxHi.y + shift.y)};
    }
}

bool Fatal(const std::string& tag) {
    static const char* kFatal[] = {"spike", "Ground", "stone", "right", "LeverDie", "Wood", "box"};
    return std::any_of(std::begin(kFatal), std::end(kFatal),
                       [&](const char* fatal) { return tag == fatal; });
}

}  // namespace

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
                // Corners through the transform, so a turned part gives its true extent.
                Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                    const Vec2 local = box->offset() + Vec2{corner.x * box->size().x / 2,
                                                            corner.y * box->size().y / 2};
                    const Vec3 p = t.TransformPoint({local.x, local.y, 0});
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
                SweepTravel(t, lo, hi);
                const bool withCamera = t.parent() && t.parent()->parent() &&
                                        t.parent()->parent()->gameObject().CompareTag("MainCamera");
                world.obstacles.push_back(
                    {lo, hi, object->tag, box->isTrigger(), UnitOf(t), withCamera});
            }
        }
    return world;
}

ShotOutcome SimulateShot(const ShotWorld& world, Vec2 hero, Vec2 velocity, float maxSeconds) {
    using V = ShotOutcome::Verdict;
    const ShotBody& b = world.body;
    // The physics steps at its own fixed rate, whatever the frame rate.
    const float kStep = Time::fixedDeltaTime;
    const int steps = static_cast<int>(maxSeconds / kStep);
    for (int i = 1; i <= steps; ++i) {
        // As the physics integrates: the velocity first, then the position with it.
        velocity.y += world.gravity * kStep;
        hero += velocity * kStep;
        const float t = static_cast<float>(i) * kStep;
        const Box foot = Around(hero, b.footCentre, b.footSize);
        const Box body = Around(hero, b.bodyCentre, b.bodySize);
        const float footX = hero.x + b.footCentre.x;

        // The foot's landing rules come first: it reaches a board before the body does.
        for (const ShotObstacle& o : world.obstacles) {
            if (!Touches(foot, o)) continue;
            if (o.tag == "Lever1") {
                const float nearMargin = footX - 0.04f - o.min.x;
                const float farMargin = o.max.x - footX - 0.2f;
                if (nearMargin < 0) return Verdict(V::Died, "near edge", hero, t, nearMargin);
                if (farMargin < 0) return Verdict(V::Died, "far end", hero, t, farMargin);
                ShotOutcome landed =
                    Verdict(V::Landed, "", hero, t, std::min(nearMargin, farMargin));
                landed.unit = o.unit;
                return landed;
            }
            if (o.tag == "finish") {
                const float nearMargin = footX - o.min.x;
                const float farMargin = o.max.x - (footX + 0.1f);
                if (nearMargin <= 0 || farMargin < 0)
                    return Verdict(V::Died, "finish edge", hero, t,
                                   std::min(nearMargin, farMargin));
                return Verdict(V::Won, "", hero, t, std::min(nearMargin, farMargin));
            }
            if (o.tag == "LeverDie") return Verdict(V::Died, "weight end", hero, t);
        }
        for (const ShotObstacle& o : world.obstacles) {
            if (!Touches(body, o)) continue;
            if (Fatal(o.tag)) return Verdict(V::Died, o.tag, hero, t);
            if (o.trigger) continue;  // gems and the like
            if ((o.tag == "Lever1" || o.tag == "finish") && !(o.min.x < footX))
                return Verdict(V::Died, "side of " + o.tag, hero, t);
            return Verdict(V::Unclear, "hit " + (o.tag.empty() ? "an untagged wall" : o.tag), hero,
                           t, 0);
        }
    }
    return Verdict(V::Unclear, "still flying", hero, maxSeconds, 0);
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

std::vector<LeverShot> LeverShotsOfLoadedLevel() {
    std::vector<LeverShot> shots;
    Player* player = Player::instance.get();
    Camera* camera = Camera::main();
    if (!player || !camera) return shots;
    const ShotWorld whole = ShotWorldFromScene(nullptr);
    // The boards, by unit: the one each lever's hero stands on.
    std::map<int, ShotObstacle> boards;
    for (const ShotObstacle& o : whole.obstacles)
        if ((o.tag == "Lever0" || o.tag == "Lever1") && o.unit >= 0) boards[o.unit] = o;
    const float halfView = camera->orthographicSize * static_cast<float>(Screen::width) /
                           static_cast<float>(Screen::height);
    const float cameraX = camera->transform().position().x;
    for (const auto& [unit, board] : boards) {
        LeverShot shot;
        shot.unit = unit;
        // Where he stands, and where the view is, when this lever's shot is taken: the
        // landing rules' safe span runs from 0.04 past the near edge to 0.2 short of the end.
        shot.hero = player->transform().position().xy();
        float viewShift = 0;
        if (board.tag != "Lever0") {
            shot.hero = {((board.min.x + 0.04f) + (board.max.x - 0.2f)) / 2, board.max.y};
            viewShift = (board.min.x + halfView) - cameraX;
        }
        shot.world = whole;
        shot.world.obstacles.clear();
        for (ShotObstacle o : whole.obstacles) {
            if (o.unit == unit) continue;
            if (o.withCamera) {
                o.min.x += viewShift;
                o.max.x += viewShift;
            }
            shot.world.obstacles.push_back(o);
        }
        shot.half = (board.max.x - board.min.x) / 2;
        shot.centreX = board.min.x + shot.half;
        shots.push_back(std::move(shot));
    }
    return shots;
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

}  // namespace

std::vector<LeverWindow> MeasureLevelWindows(float a, float b) {
    std::vector<LeverWindow> windows;
    const Game* game = Game::instance.get();
    const Player* player = Player::instance.get();
    if (!game || !player) return windows;
    Grid grid;
    for (int angle = player->minAngle; angle <= player->maxAngle; ++angle)
        grid.angles.push_back(angle);
    grid.masses = ChargeMasses(game->minMass, game->maxMass, game->massPerFrame);
    for (const LeverShot& lever : LeverShotsOfLoadedLevel()) {
        const float k = Player::LaunchFactor(lever.centreX - lever.hero.x, lever.half, a, b);
        grid.wins.assign(grid.angles.size(), std::vector<bool>(grid.masses.size(), false));
        for (size_t i = 0; i < grid.angles.size(); ++i)
            for (size_t m = 0; m < grid.masses.size(); ++m)
                grid.wins[i][m] = WinsFrom(
                    lever, SimulateShot(lever.world, lever.hero,
                                        LaunchVelocity(grid.angles[i], grid.masses[m], k)));
        windows.push_back(Measure(grid, lever.unit));
    }
    return windows;
}

int FirstLeverWithoutAWin(float a, float b) {
    for (const LeverWindow& window : MeasureLevelWindows(a, b))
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
