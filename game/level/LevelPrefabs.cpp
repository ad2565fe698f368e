/*
 * Turns a LevelDef into a tree of game objects with their sprites, colliders and components.
 * BuildLevel makes the layout's root and calls one builder per entry; each builder sets its unit
 * at the definition's x, y and hangs the parts below it in local coordinates, so a unit moves as a
 * whole. The root of each unit carries an InitLever, the layout's root does not. Parts that wait
 * for an event are built inactive and handed to the component that needs them, Finish or
 * GemInGame. Sizes are used as they come, so the ranges have to hold before a definition gets
 * here.
 */
#include "game/level/LevelPrefabs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/effects/GemInGame.h"
#include "game/hazards/BlockController.h"
#include "game/hazards/FallingRock.h"
#include "game/level/Finish.h"
#include "game/level/InitLever.h"
#include "game/level/Lever.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kBoard{0.72f, 0.5f, 0.28f, 1};
constexpr Color kBoardDie{0.58f, 0.36f, 0.2f, 1};
constexpr Color kPivot{0.35f, 0.35f, 0.4f, 1};
// Boards hold the hero where he lands: a high friction stands for the rough wood.
constexpr float kBoardFriction = 4;

// Makes one rectangular piece of a lever. The sprite and the collider take the same size, so what
// is drawn is what the hero touches; a piece that is not solid gets no collider at all, and the
// high friction goes to solid pieces alone.
GameObject& Part(Transform& parent, const std::string& name, const std::string& tag, Vec2 local,
                 Vec2 size, Color colour, bool solid) {
    GameObject& part = GameObject::Create(name, &parent);
    part.tag = tag;
    part.transform().SetLocalPosition({local.x, local.y, 0});
    auto& sprite = part.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Rectangle(name, size);
    sprite.color = colour;
    // The layers of a lever: the pivot at 2, the boards at 3, the marks painted on them at 4.
    sprite.sortingOrder = 3;
    if (solid) {
        auto& box = part.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetFriction(kBoardFriction);
    }
    return part;
}

// The rule of a landing, drawn on its board so that it reads without colour: a light
// strip along the top where a foot is safe, black-and-yellow hatching where it dies.
constexpr Color kSafeStrip{0.95f, 0.95f, 0.85f, 1};
constexpr Color kHatchBase{0.98f, 0.82f, 0.2f, 1};
constexpr Color kHatchStripe{0.1f, 0.1f, 0.1f, 1};

// Paints one shape on a board or platform. It is a child without a collider, so it follows the
// owner as the board tilts and changes nothing in the physics; `at` is measured from the owner's
// centre.
void Mark(GameObject& owner, const std::string& name, Sprite sprite, Color colour, Vec2 at) {
    GameObject& mark = GameObject::Create(name, &owner.transform());
    mark.transform().SetLocalPosition({at.x, at.y, 0});
    auto& sprite_ = mark.AddComponent<SpriteRenderer>();
    sprite_.sprite = std::move(sprite);
    sprite_.color = colour;
    sprite_.sortingOrder = 4;
}

/// Hatching over [from, to] (in the board's own x), the height of the board's top band.
void Hatch(GameObject& board, float from, float to, float top, float height) {
    const float width = to - from;
    // Drops slivers too thin to see, and also a `from` beyond `to`, which would give a rectangle
    // of negative width.
    if (width <= 0.005f) return;
    Mark(board, "Danger", Sprite::Rectangle("danger", {width, height}), kHatchBase,
         {(from + to) / 2, top - height / 2});
    // Stripe and gap are half a pitch each, 0.04. The slant shifts a stripe's upper edge to the
    // right by 0.6 of the band's height, so the lean looks the same in bands of different heights.
    const float pitch = 0.08f, slant = height * 0.6f;
    // Stopping 0.01 short of the end avoids a last stripe of almost no width. For 1.1 to 1.2 the
    // stripes start at 1.1 and 1.18.
    for (float x = from; x < to - 0.01f; x += pitch) {
        const float a = x, b = std::min(to, x + pitch / 2);
        // Each corner is clamped to `to`, so no stripe leans out past the board's end. With a
        // height of 0.12 the stripe at 1.1 has its lower edge from 1.1 to 1.14 and its upper edge
        // from 1.172 to 1.2, cut from 1.212.
        const float c = std::min(to, b + slant), d = std::min(to, a + slant);
        // The corners are given relative to the middle of the stripe's lower edge, because the
        // mark itself is placed there; both must use the same (a + b) / 2 or the stripe shifts.
        Mark(board, "Stripe",
             Sprite::Polygon("danger stripe", {{a - (a + b) / 2, -height / 2},
                                               {b - (a + b) / 2, -height / 2},
                                               {c - (a + b) / 2, height / 2},
                                               {d - (a + b) / 2, height / 2}}),
             kHatchStripe, {(a + b) / 2, top - height / 2});
    }
}

/// A landing board's marks: safe from `safeFrom` to `safeTo` (the board's own x, centred
/// at 0), deadly outside.
void MarkLanding(GameObject& board, float width, float thickness, float safeFrom, float safeTo) {
    // The band is capped at 0.4 of the thickness so that a thin board is not covered by it: 0.2
    // gives 0.07, while 0.05 gives 0.02.
    const float top = thickness / 2, band = std::min(0.07f, thickness * 0.4f);
    Hatch(board, -width / 2, safeFrom, top, band);
    Hatch(board, safeTo, width / 2, top, band);
    // The strip's centre lies half its own height below the top (0.275 is half of 0.55), so its
    // upper edge is flush with the board's. Change the two factors together.
    Mark(board, "Safe", Sprite::Rectangle("safe strip", {safeTo - safeFrom, band * 0.55f}),
         kSafeStrip, {(safeFrom + safeTo) / 2, top - band * 0.275f});
}

}  // namespace

// Builds a seesaw as two branches under one unit: "Lever", which holds everything that tilts, and
// "Pivot", which stands still beside it. A part that should turn with the board belongs under
// "Lever".
GameObject& BuildLever(Transform* parent, const LeverDef& def, const std::string& name) {
    GameObject& unit = GameObject::Create(name, parent);
    unit.transform().SetLocalPosition({def.x, def.y, 0});
    unit.AddComponent<InitLever>();

    // Lever: the board turns about the top of the pivot.
    GameObject& leverObject = GameObject::Create("Lever", &unit.transform());
    Lever& lever = leverObject.AddComponent<Lever>();
    // Raising the boards by half their thickness puts their underside at the unit's origin, the
    // pivot's top, and their upper face at y = thickness.
    const float half = def.thickness / 2;
    {
        // The landing half ends at x = 0, where the other half begins, so the two colliders meet
        // over the pivot without a gap. The tag is how contacts tell the starting lever from the
        // others.
        GameObject& land =
            Part(leverObject.transform(), "Land", def.first ? tags::Lever0 : tags::Lever1,
                 {-def.landWidth / 2, half}, {def.landWidth, def.thickness}, kBoard, true);
        // A foot is safe from 0.04 right of the near edge to 0.2 short of the far end.
        const float w = def.landWidth;
        // The lever at the start gets no marks. For the default width of 1.3 the safe stretch runs
        // from -0.61 to 0.45; even the narrowest board of 0.5 keeps one, from -0.21 to 0.05. These
        // numbers only paint the rule, so a change to the landing limits has to be carried over
        // here.
        if (!def.first) MarkLanding(land, w, def.thickness, -w / 2 + 0.04f, w / 2 - 0.2f);
        GameObject& die =
            Part(leverObject.transform(), "LeverDie", tags::LeverDie, {def.dieWidth / 2, half},
                 {def.dieWidth, def.thickness}, kBoardDie, true);
        // Part must have been called with solid set for this half, or there would be no collider
        // to find here.
        lever.boxRight = die.GetComponent<BoxCollider2D>();
        GameObject& anchor = GameObject::Create("WeightAnchor", &leverObject.transform());
        // The middle of the right half, on its upper face: the height is the whole thickness, not
        // half of it, because the boards rest on y = 0.
        anchor.transform().SetLocalPosition({def.dieWidth / 2, def.thickness, 0});
        lever.weightAnchor = anchor.transform();
        // A cap over the joint, 0.02 proud of the board above and below. It is not solid, so it
        // cannot disturb a landing across the joint.
        Part(leverObject.transform(), "LeverCenter", tags::LeverCenter, {0, half},
             {0.12f, def.thickness + 0.04f}, kPivot, false);
    }

    // Pivot: a post down to the ground, under the board's centre.
    {
        GameObject& pivot = GameObject::Create("Pivot", &unit.transform());
        // Half the triangle's height of 0.7, which brings its tip up to the unit's origin, where
        // the boards rest.
        pivot.transform().SetLocalPosition({0, -0.35f, 0});
        auto& sprite = pivot.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::Triangle("pivot", {0.5f, 0.7f});
        sprite.color = kPivot;
        sprite.sortingOrder = 2;
    }
    return unit;
}

// Builds the goal with the unit's origin at the centre of the platform's top, so the flag, the
// post and the burst are placed by their height above the surface. The flag and the burst start
// hidden, and Finish receives both.
GameObject& BuildFinish(Transform* parent, const FinishDef& def) {
    GameObject& unit = GameObject::Create("Finish", parent);
    unit.transform().SetLocalPosition({def.x, def.y, 0});
    unit.AddComponent<InitLever>();
    Finish& finish = unit.AddComponent<Finish>();

    // Flag: shown at the win.
    {
        GameObject& flag = GameObject::Create("Flag", &unit.transform());
        // The height of 0.75 is half the pole's 1.5, so the pole's foot meets the platform's top.
        flag.transform().SetLocalPosition({def.width / 2 - 0.3f, 0.75f, 0});
        auto& cloth = flag.AddComponent<SpriteRenderer>();
        cloth.sprite = Sprite::Polygon("flag", {{0, 0.7f}, {0.6f, 0.5f}, {0, 0.3f}});
        cloth.color = {0.9f, 0.2f, 0.2f, 1};
        cloth.sortingOrder = 4;
        // The pole hangs under the flag, so one switch on the flag shows or hides both.
        GameObject& pole = GameObject::Create("Pole", &flag.transform());
        auto& stick = pole.AddComponent<SpriteRenderer>();
        stick.sprite = Sprite::Rectangle("pole", {0.06f, 1.5f});
        stick.color = {0.2f, 0.2f, 0.2f, 1};
        stick.sortingOrder = 4;
        flag.SetActive(false);
        finish.flag = flag;
    }
    // Platform: the top at the unit's origin.
    {
        GameObject& platform = GameObject::Create("FinishPlatform", &unit.transform());
        platform.tag = tags::finish;
        // Lowered by half its thickness so that the top, not the centre, lies at the unit's y.
        platform.transform().SetLocalPosition({0, -def.thickness / 2, 0});
        auto& sprite = platform.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::RoundedRectangle("finish", {def.width, def.thickness}, 0.08f);
        sprite.color = {0.3f, 0.65f, 0.35f, 1};
        sprite.sortingOrder = 3;
        auto& box = platform.AddComponent<BoxCollider2D>();
        box.SetSize({def.width, def.thickness});
        box.SetFriction(kBoardFriction);
        // The goal reads as one before the hero gets there: a chequered band along its
        // top where a foot wins, hatching on the last 0.1 where it dies.
        const float top = def.thickness / 2, band = 0.12f, safeTo = def.width / 2 - 0.1f;
        Hatch(platform, safeTo, def.width / 2, top, band);
        const float square = band / 2;
        // Rounded down, so the chequers never run into the hatching. At the default width of 2.4,
        // 2.3 / 0.06 gives 38 columns that end at 1.08, just short of 1.1. Each square is its own
        // object, so a platform 20 wide makes 331 columns and 662 objects.
        const int columns = static_cast<int>((safeTo + def.width / 2) / square);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < 2; ++r)
                Mark(platform, "Chequer", Sprite::Rectangle("chequer", {square, square}),
                     (c + r) % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.97f, 0.97f, 0.97f, 1},
                     {-def.width / 2 + square * (static_cast<float>(c) + 0.5f),
                      top - square * (static_cast<float>(r) + 0.5f)});
    }
    // A goal post with a chequered pennant at the near end, there from the start.
    {
        GameObject& post = GameObject::Create("GoalPost", &unit.transform());
        // Again half the post's height of 1.2, to stand it on the platform. Neither the post nor
        // its pennant has a collider, so the hero passes in front of them.
        post.transform().SetLocalPosition({-def.width / 2 + 0.12f, 0.6f, 0});
        Draw(post, Sprite::Rectangle("goal post", {0.05f, 1.2f}), {0.2f, 0.2f, 0.2f, 1}, 4);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) {
                GameObject& cell = GameObject::Create("Pennant", &post.transform());
                // Cells 0.1 wide are laid out from their centres: the columns at 0.1 to 0.4 right
                // of the post, the rows at 0.5 down to 0.3, which puts the pennant's upper edge
                // 0.05 under the post's top.
                cell.transform().SetLocalPosition({0.05f + 0.1f * (static_cast<float>(c) + 0.5f),
                                                   0.55f - 0.1f * (static_cast<float>(r) + 0.5f),
                                                   0});
                Draw(cell, Sprite::Rectangle("pennant", {0.1f, 0.1f}),
                     (c + r) % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.97f, 0.97f, 0.97f, 1}, 4);
            }
    }
    // Burst at the win, over the platform.
    {
        GameObject& burstObject = GameObject::Create("WinBurst", &unit.transform());
        burstObject.transform().SetLocalPosition({0, 0.8f, 0});
        auto& burst = burstObject.AddComponent<ParticleSystem>();
        // No steady stream, just a single burst of 60.
        burst.rate = 0;
        burst.burst = 60;
        burst.lifetime = 1.2f;
        burst.speed = 4;
        burst.speedSpread = 2;
        burst.spreadDegrees = 70;
        burst.drag = 0.4f;
        burst.startColor = {1, 0.9f, 0.3f, 1};
        burst.endColor = {1, 0.35f, 0.25f, 0};
        burst.startSize = 0.14f;
        burst.endSize = 0.05f;
        burst.sortingOrder = 9;
        burst.seed = 5;
        // Hidden until the win; left active, the burst would be spent as the level opens.
        burstObject.SetActive(false);
        finish.winBurst = burstObject;
    }
    return unit;
}

// Makes a bare marker with neither sprite nor collider: its tag and its position are all it
// offers.
GameObject& BuildStart(Transform* parent, const StartDef& def) {
    GameObject& marker = GameObject::Create("start", parent);
    marker.tag = tags::start;
    marker.transform().SetLocalPosition({def.x, def.y, 0});
    marker.AddComponent<InitLever>();
    return marker;
}

namespace {

// A child drawing one more shape of a hazard.
void Detail(GameObject& owner, const std::string& name, Sprite sprite, Color colour, int order,
            Vec3 local = {0, 0, 0}, float degrees = 0) {
    GameObject& part = GameObject::Create(name, &owner.transform());
    part.transform().SetLocalPosition(local);
    if (degrees != 0) part.transform().SetLocalEulerAngles({0, 0, degrees});
    Draw(part, std::move(sprite), colour, order);
}

// Draws a row of spikes as one polygon standing on y = 0, the hazard's origin, whereas the other
// kinds are drawn around their centre.
void DressSpikes(GameObject& hazard, float w, float h) {
    // Teeth along the base, a little plate under them.
    const int teeth = std::max(2, static_cast<int>(std::round(w / 0.22f)));
    std::vector<Vec2> outline{{-w / 2, 0}};
    for (int i = 0; i < teeth; ++i) {
        const float left = -w / 2 + w * static_cast<float>(i) / static_cast<float>(teeth);
        const float right = -w / 2 + w * static_cast<float>(i + 1) / static_cast<float>(teeth);
        outline.push_back({(left + right) / 2, h});
        // The valleys stay at 0.08 of the height, so the teeth grow out of a common strip.
        outline.push_back({right, 0.08f * h});
    }
    // The last valley is pulled down to the base; otherwise the closing edge would run aslant from
    // the right end to the first point.
    outline.back() = {w / 2, 0};
    Draw(hazard, Sprite::Polygon("spikes", outline), {0.7f, 0.73f, 0.78f, 1}, 3);
    Detail(hazard, "Plate", Sprite::Rectangle("spike plate", {w + 0.06f, 0.08f}),
           {0.33f, 0.34f, 0.38f, 1}, 4, {0, 0.02f, 0});
}

// Draws a plank whose grain follows its longer side; a square one counts as lying.
void DressWood(GameObject& hazard, float w, float h) {
    Draw(hazard, Sprite::RoundedRectangle("wood", {w, h}, std::min(w, h) * 0.18f),
         {0.66f, 0.44f, 0.24f, 1}, 3);
    // Grain along the long side, and a knot.
    const bool tall = h > w;
    for (int i = -1; i <= 1; i += 2) {
        const float off = static_cast<float>(i) * (tall ? w : h) * 0.22f;
        Detail(hazard, "Grain",
               Sprite::Rectangle("grain", tall ? Vec2{0.03f, h * 0.8f} : Vec2{w * 0.8f, 0.03f}),
               {0.5f, 0.31f, 0.16f, 1}, 4, tall ? Vec3{off, 0, 0} : Vec3{0, off, 0});
    }
    Detail(hazard, "Knot", Sprite::Ellipse("knot", {0.12f, 0.08f}), {0.45f, 0.27f, 0.13f, 1}, 4,
           {w * 0.15f, h * 0.1f, 0});
}

void DressBox(GameObject& hazard, float w, float h) {
    Draw(hazard, Sprite::Rectangle("crate", {w, h}), {0.52f, 0.34f, 0.17f, 1}, 3);
    Detail(hazard, "Panel", Sprite::Rectangle("crate panel", {w * 0.78f, h * 0.78f}),
           {0.8f, 0.6f, 0.34f, 1}, 4);
    // The same 0.78 as the panel, so the brace runs from corner to corner of the panel: a crate of
    // 0.6 by 0.6 gets one about 0.66 long, turned by 45 degrees.
    const float diagonal = std::sqrt(w * w + h * h) * 0.78f;
    Detail(hazard, "Brace", Sprite::Rectangle("crate brace", {diagonal, std::min(w, h) * 0.14f}),
           {0.58f, 0.39f, 0.2f, 1}, 5, {0, 0, 0}, std::atan2(h, w) * Mathf::Rad2Deg);
}

// Draws a rough stone from ten points 36 degrees apart on an ellipse of w by h, each pulled in by
// its own factor.
void DressStone(GameObject& hazard, float w, float h) {
    std::vector<Vec2> outline;
    // One factor for each of the ten points, none above 1, so the outline stays within the given
    // size. The loop's count and the list's length must agree.
    const float bumps[] = {1.0f, 0.86f, 0.97f, 0.9f, 1.0f, 0.83f, 0.95f, 0.88f, 0.98f, 0.92f};
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) / 10 * 2 * Mathf::PI;
        outline.push_back({std::cos(a) * w / 2 * bumps[i], std::sin(a) * h / 2 * bumps[i]});
    }
    Draw(hazard, Sprite::Polygon("stone", outline), {0.5f, 0.5f, 0.54f, 1}, 3);
    Detail(hazard, "Shine", Sprite::Ellipse("stone shine", {w * 0.35f, h * 0.22f}),
           {0.72f, 0.72f, 0.76f, 1}, 4, {-w * 0.15f, h * 0.2f, 0}, 20);
}

}  // namespace

// Builds a hazard of any kind: the switch draws it and fits its collider, and a direction adds the
// parts that move it. A new kind needs a case here as well as a tag in HazardTag, or it would
// stand in the level with nothing drawn.
GameObject& BuildHazard(Transform* parent, const HazardDef& def, const std::string& name) {
    GameObject& hazard = GameObject::Create(name, parent);
    hazard.tag = HazardTag(def.kind);
    hazard.transform().SetLocalPosition({def.x, def.y, 0});
    hazard.AddComponent<InitLever>();
    auto& box = hazard.AddComponent<BoxCollider2D>();
    switch (def.kind) {
        case HazardKind::spike:
            DressSpikes(hazard, def.width, def.height);
            // The box covers the lower 0.7 of the spikes and leaves the tips outside: for a height
            // of 0.6 it reaches from 0 to 0.42. The offset is half the box's height, which keeps
            // its bottom on the base.
            box.SetSize({def.width, def.height * 0.7f});
            box.SetOffset({0, def.height * 0.35f});
            break;
        case HazardKind::wood:
            DressWood(hazard, def.width, def.height);
            box.SetSize({def.width, def.height});
            // A trigger reports the hero without stopping him, so he passes through wood and
            // crates, while spikes and stones stay solid.
            box.SetTrigger(true);
            break;
        case HazardKind::box:
            DressBox(hazard, def.width, def.height);
            box.SetSize({def.width, def.height});
            box.SetTrigger(true);
            break;
        case HazardKind::stone:
            DressStone(hazard, def.width, def.height);
            // Smaller than the drawing, since a box as large as the ellipse would stick out far at
            // the corners: 0.6 becomes 0.51.
            box.SetSize({def.width * 0.85f, def.height * 0.85f});
            break;
    }
    if (def.direction != Direction::stay) {
        auto& body = hazard.AddComponent<Rigidbody2D>();
        // Kinematic, so that the block follows its run and is not carried off by gravity or the
        // hero's weight. A hazard that stays put gets no body.
        body.SetBodyType(RigidbodyType2D::Kinematic);
        auto& block = hazard.AddComponent<BlockController>();
        block.direction = def.direction;
        block.speed = def.speed;
        block.moveDistance = def.distance;
    }
    return hazard;
}

// Builds a gem as a trigger with GemInGame on its root; everything drawn is a child. The layers
// run from the glow at 5 through stone, facet and glint to the sparkle at 9.
GameObject& BuildGem(Transform* parent, const GemDef& def, const std::string& name) {
    GameObject& gem = GameObject::Create(name, parent);
    gem.tag = tags::gem;
    gem.transform().SetLocalPosition({def.x, def.y, 0});
    gem.AddComponent<InitLever>();
    auto& trigger = gem.AddComponent<BoxCollider2D>();
    // Just larger than the drawn stone, which is 0.34 wide and high, so a graze counts; the size
    // is the same for all gems.
    trigger.SetSize({0.4f, 0.4f});
    trigger.SetTrigger(true);
    auto& pay = gem.AddComponent<GemInGame>();

    // Sparkle: first child, shown and left behind when the gem is taken.
    {
        // Keep this ahead of the other children below, since its place as the first child is part
        // of the arrangement.
        GameObject& sparkle = GameObject::Create("particleGem", &gem.transform());
        auto& burst = sparkle.AddComponent<ParticleSystem>();
        burst.rate = 0;
        burst.burst = 18;
        burst.lifetime = 0.5f;
        burst.speed = 2.2f;
        burst.speedSpread = 1;
        burst.spreadDegrees = 180;
        burst.drag = 0.1f;
        burst.startColor = {0.75f, 1, 1, 1};
        burst.endColor = {0.3f, 0.8f, 1, 0};
        burst.startSize = 0.13f;
        burst.endSize = 0.03f;
        burst.sortingOrder = 9;
        burst.seed = 7;
        sparkle.SetActive(false);
        pay.particleGem = sparkle;
    }
    // Looks: a soft glow, the stone and its bright facet, and a slow glint.
    Detail(gem, "Glow", Sprite::Circle("gem glow", 0.62f), {0.5f, 0.9f, 1, 0.25f}, 5);
    Detail(gem, "Stone",
           Sprite::Polygon(
               "gem", {{0, -0.2f}, {0.17f, 0.04f}, {0.1f, 0.14f}, {-0.1f, 0.14f}, {-0.17f, 0.04f}}),
           {0.2f, 0.72f, 0.95f, 1}, 6);
    Detail(gem, "Facet",
           Sprite::Polygon("gem facet",
                           {{0, -0.12f}, {0.08f, 0.06f}, {-0.06f, 0.11f}, {-0.11f, 0.04f}}),
           {0.7f, 0.95f, 1, 1}, 7);
    {
        GameObject& glint = GameObject::Create("Glint", &gem.transform());
        auto& shine = glint.AddComponent<ParticleSystem>();
        // Unlike the sparkle, the glint is a steady thin stream, and it is active from the start.
        shine.rate = 3;
        shine.lifetime = 0.6f;
        shine.speed = 0.15f;
        shine.spreadDegrees = 180;
        shine.shapeBox = {0.35f, 0.35f};
        shine.startColor = {1, 1, 1, 0.9f};
        shine.endColor = {0.6f, 0.95f, 1, 0};
        shine.startSize = 0.08f;
        shine.endSize = 0.01f;
        shine.sortingOrder = 8;
        shine.seed = 11;
    }
    return gem;
}

// Builds a rock pick-up much like a gem: a trigger, its component FallingRock, and the looks as
// children without colliders.
GameObject& BuildRock(Transform* parent, const RockDef& def, const std::string& name) {
    GameObject& rock = GameObject::Create(name, parent);
    rock.tag = tags::rock;
    rock.transform().SetLocalPosition({def.x, def.y, 0});
    rock.AddComponent<InitLever>();
    auto& trigger = rock.AddComponent<BoxCollider2D>();
    // Fits around the outline drawn below, which is 0.38 wide and at most 0.32 high.
    trigger.SetSize({0.4f, 0.36f});
    trigger.SetTrigger(true);
    rock.AddComponent<FallingRock>();
    // Looks: a small grey rock with a gem set in it, under a warm glow, so that it reads as
    // something to take and not as a stone to avoid.
    Detail(rock, "Glow", Sprite::Circle("rock glow", 0.6f), {1, 0.85f, 0.4f, 0.25f}, 5);
    std::vector<Vec2> outline;
    const float bumps[] = {1.0f, 0.8f, 0.95f, 0.85f, 1.0f, 0.78f, 0.92f, 0.88f};
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart, one for each entry of the list above.
        const float a = static_cast<float>(i) / 8 * 2 * Mathf::PI;
        outline.push_back({std::cos(a) * 0.19f * bumps[i], std::sin(a) * 0.16f * bumps[i]});
    }
    Detail(rock, "Rock", Sprite::Polygon("pick-up rock", outline), {0.55f, 0.52f, 0.5f, 1}, 6);
    Detail(rock, "Gem",
           Sprite::Polygon(
               "rock gem",
               {{0, -0.07f}, {0.07f, 0.01f}, {0.03f, 0.06f}, {-0.03f, 0.06f}, {-0.07f, 0.01f}}),
           {0.25f, 0.8f, 1, 1}, 7, {0.02f, 0.02f, 0});
    return rock;
}

// Builds the whole layout under one new root, which is returned. The root is not moved, so the
// definition's coordinates count from the parent's origin. A missing kind of entry leaves its list
// empty and its loop idle.
GameObject& BuildLevel(Transform* parent, const LevelDef& def, const std::string& name) {
    GameObject& layout = GameObject::Create(name, parent);
    // The name carries the entry's index in the definition, so "LeverUnit0" is the lever at the
    // start and an object can be traced back to its line in the layout.
    for (size_t i = 0; i < def.levers.size(); ++i)
        BuildLever(&layout.transform(), def.levers[i], "LeverUnit" + std::to_string(i));
    BuildFinish(&layout.transform(), def.finish);
    BuildStart(&layout.transform(), def.start);
    for (size_t i = 0; i < def.hazards.size(); ++i)
        BuildHazard(&layout.transform(), def.hazards[i], "Hazard" + std::to_string(i));
    for (size_t i = 0; i < def.gems.size(); ++i)
        BuildGem(&layout.transform(), def.gems[i], "Gem" + std::to_string(i));
    for (size_t i = 0; i < def.rocks.size(); ++i)
        BuildRock(&layout.transform(), def.rocks[i], "Rock" + std::to_string(i));
    return layout;
}

}  // namespace leverleap
