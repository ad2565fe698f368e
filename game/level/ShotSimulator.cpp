#include "game/level/ShotSimulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/BlockController.h"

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
    static const char* kFatal[] = {"spike", "Ground", "stone", "right", "LeverDie", "Wood", "box"};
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
                // Corners through the transform, so a turned part gives its true extent.
                Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                    const Vec2 local = box->offset() + Vec2{corner.x * box->size().x / 2,
                                                            corner.y * box->size().y / 2};
                    const Vec3 p = t.TransformPoint({local.x, local.y, 0});
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
                const bool withCamera = t.parent() && t.parent()->parent() &&
                                        t.parent()->parent()->gameObject().CompareTag("MainCamera");
                ShotObstacle o{lo, hi, object->tag, box->isTrigger(), UnitOf(t), withCamera};
                TakeMotion(t, o);
                world.obstacles.push_back(o);
            }
        }
    return world;
}

namespace {

// The flight, step by step. With moving set, the moving blocks are met where they are at
// each step (launched launchDelay from now); without, they are left out. path, when given,
// hears where the hero is after every step.
ShotOutcome Fly(const ShotWorld& world, Vec2 hero, Vec2 velocity, float maxSeconds, bool moving,
                float launchDelay, std::vector<Vec2>* path) {
    using V = ShotOutcome::Verdict;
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
            if (!meets(body, o)) continue;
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

}  // namespace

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
