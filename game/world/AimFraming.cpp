/*
 * Chooses where the camera looks while a shot is aimed, by measuring how much of the scene would
 * lie beneath the on-screen controls. AimFrom turns a level into world boxes, and AimView carries
 * the controls' canvas rectangles into the same units, so the two can be compared by shared area.
 * FrameAim tries camera positions across the allowed range and keeps the cheapest, while
 * FramingFaults tests one given position and puts what it finds into words. Nothing is remembered
 * between calls. The weight's height limit is an input to the boxes, so it has to be known before
 * AimFrom runs.
 */
#include "game/world/AimFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/levelscreen/LevelHudLayout.h"

namespace leverleap {

using engine::Rect;
using engine::Vec2;

namespace {

// The visible width of every screen (the camera's size is 5.44 / aspect).
constexpr float kHalfViewWidth = hud::kViewWidth / 2;
// How far inside the view's edges the hero's lever and the target are kept.
constexpr float kEdgeMargin = 0.03f;
// How far things are kept from a control while the camera chooses.
constexpr float kControlMargin = 0.06f;
// The hero standing: his body and head above his feet.
constexpr float kHeroHalfWidth = 0.3f;
// Measured up from the board's top, where his feet are.
constexpr float kHeroHeight = 1.3f;
// The weight hangs this far above its anchor (Weight::distance), half its size around it.
constexpr float kWeightHeight = 2.4f;
constexpr Vec2 kWeightHalf{0.275f, 0.25f};

FramingBox Board(const LeverDef& lever, bool whole) {
    const float right = whole ? lever.x + lever.dieWidth : lever.x;
    return {{lever.x - lever.landWidth, lever.y}, {right, lever.y + lever.thickness}};
}

FramingBox Hazard(const HazardDef& h) {
    FramingBox box;
    // A spike's y is its foot, so its box rises from there; for the other kinds y is the middle.
    if (h.kind == HazardKind::spike)
        box = {{h.x - h.width / 2, h.y}, {h.x + h.width / 2, h.y + h.height}};
    else
        box = {{h.x - h.width / 2, h.y - h.height / 2}, {h.x + h.width / 2, h.y + h.height / 2}};
    // A moving hazard counts as all it sweeps.
    switch (h.direction) {
        // Only the side it moves toward is pushed out: a centred hazard 0.4 high at y 1, going up
        // by 2, covers 0.8 to 3.2.
        case Direction::up:
            box.max.y += h.distance;
            break;
        case Direction::down:
            box.min.y -= h.distance;
            break;
        case Direction::left:
            box.min.x -= h.distance;
            break;
        case Direction::right:
            box.max.x += h.distance;
            break;
        case Direction::stay:
            break;
    }
    return box;
}

// The shared area, 0 for boxes that merely touch. Both sides must be positive before they are
// multiplied, because two negative ones, from boxes apart in x and in y, would give a positive
// product.
float Overlap(const FramingBox& a, const FramingBox& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

FramingBox Grow(FramingBox box, float by) {
    return {{box.min.x - by, box.min.y - by}, {box.max.x + by, box.max.y + by}};
}

// Also the key by which Best and FramingFaults leave the hero out of the bubble's check, so an
// item on the path must not carry this name.
constexpr const char* kHero = "the hero";

/// Everything of an aim that must stay clear of the controls, with its name.
std::vector<AimScene::Item> Things(const AimScene& aim) {
    std::vector<AimScene::Item> things{{kHero, aim.hero},
                                       {"his lever", aim.heroLever},
                                       {"the target", aim.target},
                                       {"the weight", aim.weight}};
    things.insert(things.end(), aim.onPath.begin(), aim.onPath.end());
    return things;
}

}  // namespace

float AimView::halfWidth() const {
    return kHalfViewWidth;
}

// The width is fixed, so the height follows the screen's shape: 1280 by 720 gives 5.44 * 720 /
// 1280 = 3.06.
float AimView::halfHeight() const {
    return kHalfViewWidth * screenHeight / screenWidth;
}

FramingBox AimView::ToWorld(const Rect& r, float cameraX) const {
    const Vec2 canvas = hud::CanvasSize(screenWidth, screenHeight);
    // World units per canvas unit, used for x and y alike; a canvas 1088 wide would give 0.01.
    const float unit = 2 * kHalfViewWidth / canvas.x;
    // The view's lower left corner, from which canvas coordinates are counted.
    const Vec2 origin{cameraX - halfWidth(), cameraY - halfHeight()};
    return {{origin.x + r.xMin() * unit, origin.y + r.yMin() * unit},
            {origin.x + r.xMax() * unit, origin.y + r.yMax() * unit}};
}

std::vector<hud::Control> AimView::Controls() const {
    const auto aiming = hud::AimControls(screenWidth, screenHeight);
    std::vector<hud::Control> controls(aiming.begin(), aiming.end());
    if (tutorial)
        controls.insert(controls.end(), hud::kTutorialControls.begin(),
                        hud::kTutorialControls.end());
    return controls;
}

std::optional<FramingBox> AimView::Bubble(const AimScene& aim, float cameraX) const {
    if (!tutorial) return std::nullopt;
    // As SpeechBubble places it: over his head by the offset, kept inside the screen.
    const hud::HeroBubble& b = hud::kHeroBubble;
    const Vec2 canvas = hud::CanvasSize(screenWidth, screenHeight);
    const float unit = 2 * kHalfViewWidth / canvas.x;
    // The head is found from the middle of his box in x and from his feet in y, so headOffset.y
    // has to include his height.
    const Vec2 head{(aim.hero.min.x + aim.hero.max.x) / 2 + b.headOffset.x,
                    aim.hero.min.y + b.headOffset.y};
    const Vec2 half = b.size * 0.5f;
    const Vec2 at{(head.x - (cameraX - halfWidth())) / unit + b.offset.x,
                  (head.y - (cameraY - halfHeight())) / unit + b.offset.y};
    // The upper bound is never let below the lower one, which std::clamp requires; on a canvas too
    // small for the bubble both bounds are equal and fix its centre.
    const float lowX = half.x + b.margin, highX = std::max(lowX, canvas.x - half.x - b.margin);
    const float lowY = half.y + b.margin, highY = std::max(lowY, canvas.y - half.y - b.margin);
    const Vec2 c{std::clamp(at.x, lowX, highX), std::clamp(at.y, lowY, highY)};
    // The tail lengthens the rectangle downward only. It is added after the clamping, so it may
    // reach into the bottom margin.
    const Rect rect{c.x - half.x, c.y - half.y - b.tail, b.size.x, b.size.y + b.tail};
    return ToWorld(rect, cameraX);
}

float AimView::WeightTopLimit() const {
    const Vec2 canvas = hud::CanvasSize(screenWidth, screenHeight);
    const float unit = 2 * kHalfViewWidth / canvas.x;
    // Starts at the canvas's top edge, which remains the limit if no control is anchored there.
    float lowest = canvas.y;
    for (const hud::Control& control : hud::kAimControls)
        if (control.placement.anchor.y == 1)
            lowest = std::min(lowest, control.placement.On(canvas).yMin());
    // The gap of 8 is in canvas units, so it is taken off before the conversion to world units.
    return cameraY - halfHeight() + (lowest - 8) * unit;
}

// The index must be below the number of levers; it is not checked here. The last lever has no
// successor, so its target is the finish.
AimScene AimFrom(const LevelDef& level, size_t index, float heroX, float weightTopLimit) {
    const LeverDef& lever = level.levers[index];
    AimScene aim;
    aim.name = "lever " + std::to_string(index + 1);
    const float top = lever.y + lever.thickness;
    aim.hero = {{heroX - kHeroHalfWidth, top}, {heroX + kHeroHalfWidth, top + kHeroHeight}};
    aim.heroLever = Board(lever, true);
    const float weightX = lever.x + lever.dieWidth / 2;
    // As Weight::HangHeight: lower under the top controls, never less than 1.2.
    const float weightY =
        top + std::max(1.2f, std::min(kWeightHeight, weightTopLimit - kWeightHalf.y - top));
    // With the board's top at 0, a limit of 5 leaves the weight's centre at 2.4, a limit of 2
    // lowers it to 1.75, and a limit of 1 would ask for 0.75 but is held at 1.2.
    aim.weight = {{weightX - kWeightHalf.x, weightY - kWeightHalf.y},
                  {weightX + kWeightHalf.x, weightY + kWeightHalf.y}};
    if (index + 1 < level.levers.size()) {
        aim.target = Board(level.levers[index + 1], false);
    } else {
        const FinishDef& f = level.finish;
        // The finish's y is its upper surface; the thickness goes down from it.
        aim.target = {{f.x - f.width / 2, f.y - f.thickness}, {f.x + f.width / 2, f.y}};
    }
    const float from = aim.heroLever.min.x, to = aim.target.max.x;
    // Any overlap in x counts, whatever the height; a box that only touches an end of the path
    // does not.
    auto between = [from, to](const FramingBox& box) { return box.max.x > from && box.min.x < to; };
    // Names use the place in the level's list, so a hazard skipped as off the path still uses up
    // its number.
    for (size_t i = 0; i < level.hazards.size(); ++i)
        if (FramingBox box = Hazard(level.hazards[i]); between(box))
            aim.onPath.push_back({"hazard " + std::to_string(i + 1), box});
    for (size_t i = 0; i < level.gems.size(); ++i) {
        const GemDef& g = level.gems[i];
        const FramingBox box{{g.x - 0.2f, g.y - 0.2f}, {g.x + 0.2f, g.y + 0.2f}};
        if (between(box)) aim.onPath.push_back({"gem " + std::to_string(i + 1), box});
    }
    return aim;
}

std::vector<AimScene> AimScenes(const LevelDef& level, float weightTopLimit) {
    std::vector<AimScene> aims;
    for (size_t i = 0; i < level.levers.size(); ++i) {
        const LeverDef& lever = level.levers[i];
        // For a board with x 10 and landWidth 1.6 the first lever puts him at 9.2, a later one at
        // (8.44 + 9.8) / 2 = 9.12.
        const float left = lever.x - lever.landWidth;
        // The start hop leaves him in the middle of the first board; later he stands in
        // the middle of the part of a board that is safe to land on.
        const float heroX =
            i == 0 ? lever.x - lever.landWidth / 2 : ((left + 0.04f) + (lever.x - 0.2f)) / 2;
        aims.push_back(AimFrom(level, i, heroX, weightTopLimit));
    }
    return aims;
}

namespace {

// One camera position with its score. The costs start at the largest float, so a Choice that was
// never filled in loses to any position really tried.
struct Choice {
    float x = 0;
    /// What lies under the controls, and under them with a margin around.
    float cost = std::numeric_limits<float>::max();
    float nearCost = std::numeric_limits<float>::max();
    float distance = std::numeric_limits<float>::max();

    // Compares cost first, then nearCost, then distance. Costs within 1e-6 count as equal, so
    // rounding noise in the areas cannot outvote the next criterion.
    bool operator<(const Choice& o) const {
        constexpr float e = 1e-6f;
        if (cost < o.cost - e) return true;
        if (cost > o.cost + e) return false;
        if (nearCost < o.nearCost - e) return true;
        if (nearCost > o.nearCost + e) return false;
        return distance < o.distance;
    }
};

// Of the places from low to high, the one with the fewest things under the controls,
// nearest to centring the shot.
Choice Best(const AimScene& aim, const AimView& view, float low, float high) {
    Choice best;
    // An empty range returns the untouched Choice; FrameAim recognises it by its enormous cost.
    if (low > high) return best;
    const float centred = (aim.heroLever.min.x + aim.target.max.x) / 2;
    const std::vector<AimScene::Item> things = Things(aim);
    const std::vector<hud::Control> controls = view.Controls();
    const Vec2 canvas = hud::CanvasSize(view.screenWidth, view.screenHeight);
    // Rounded up so that steps are at most about 0.02 apart and both ends are tried: a range of
    // 0.05 gives 3 steps and 4 positions. A range of a single point gives 0 steps, and the
    // division below is then skipped.
    const int steps = static_cast<int>(std::ceil((high - low) / 0.02f));
    for (int i = 0; i <= steps; ++i) {
        const float x =
            steps == 0 ? low
                       : low + (high - low) * static_cast<float>(i) / static_cast<float>(steps);
        Choice here{x, 0, 0, std::fabs(x - centred)};
        // Costs are summed areas, not a count of things, so something beneath two controls is
        // charged twice.
        auto add = [&](const FramingBox& rect, bool withHero) {
            for (const AimScene::Item& thing : things) {
                if (!withHero && thing.name == kHero) continue;
                here.cost += Overlap(thing.box, rect);
                here.nearCost += Overlap(Grow(thing.box, kControlMargin), rect);
            }
        };
        for (const hud::Control& control : controls)
            add(view.ToWorld(control.placement.On(canvas), x), true);
        // The bubble is worked out anew for each x, since being held inside the screen can shift
        // it relative to the hero.
        if (auto bubble = view.Bubble(aim, x)) add(*bubble, false);
        if (here < best) best = here;
    }
    return best;
}

}  // namespace

float FrameAim(const AimScene& aim, const AimView& view, float fallbackX) {
    const float hw = view.halfWidth();
    // The leftmost camera x that still shows the target's right edge. For a lever starting at 0
    // and a target ending at 8 the range is 2.59 to 5.41; beyond a span of 10.82 it is empty.
    const float low = aim.target.max.x + kEdgeMargin - hw;
    // His whole lever in view; failing that, what of it lies right of him.
    const Choice whole = Best(aim, view, low, aim.heroLever.min.x - kEdgeMargin + hw);
    if (whole.cost <= 1e-6f) return whole.x;
    const Choice cut = Best(aim, view, low, aim.hero.min.x - kEdgeMargin + hw);
    // Part of his lever is given up only for a real gain. If the whole shot did not fit,
    // whole.cost is the largest float and any position found here wins.
    if (cut.cost < whole.cost - 1e-6f) return cut.x;
    return whole.cost < std::numeric_limits<float>::max() ? whole.x : fallbackX;
}

// Checks one position without moving it. The view test looks at left and right edges only, and
// without the margin FrameAim keeps; overlaps up to 1e-5 are let pass as rounding.
std::vector<std::string> FramingFaults(const AimScene& aim, const AimView& view, float cameraX) {
    std::vector<std::string> faults;
    const float left = cameraX - view.halfWidth(), right = cameraX + view.halfWidth();
    auto inView = [&](const char* what, const FramingBox& box) {
        if (box.min.x < left || box.max.x > right)
            faults.push_back(aim.name + ": " + what + " is not wholly in view");
    };
    inView("the hero", aim.hero);
    inView("his lever", aim.heroLever);
    inView("the target", aim.target);
    const Vec2 canvas = hud::CanvasSize(view.screenWidth, view.screenHeight);
    for (const hud::Control& control : view.Controls()) {
        const FramingBox rect = view.ToWorld(control.placement.On(canvas), cameraX);
        for (const AimScene::Item& thing : Things(aim))
            if (Overlap(thing.box, rect) > 1e-5f)
                faults.push_back(aim.name + ": " + thing.name + " under " + control.name);
    }
    // The bubble stands over the hero's head: it may touch him, nothing else.
    if (auto bubble = view.Bubble(aim, cameraX))
        for (const AimScene::Item& thing : Things(aim))
            if (thing.name != kHero && Overlap(thing.box, *bubble) > 1e-5f)
                faults.push_back(aim.name + ": " + thing.name + " under the hero's bubble");
    return faults;
}

}  // namespace leverleap
