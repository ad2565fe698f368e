/*
 * Turns a level's definition records into objects: a layout root with one unit per lever, then the
 * finish and the start marker. BuildLevel creates the root and passes its transform to the other
 * builders, so the x and y of each record are local to the layout. The root of a lever, finish or
 * start unit carries an InitLever, and its parts hang beneath it with offsets worked out from the
 * record's widths and thickness. The builders return references to what they created and keep
 * nothing between calls.
 */
#include "game/scenes/LevelPrefabs.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/InitLever.h"
#include "game/gameplay/Lever.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kBoard{0.72f, 0.5f, 0.28f, 1};
constexpr Color kBoardDie{0.58f, 0.36f, 0.2f, 1};
constexpr Color kPivot{0.35f, 0.35f, 0.4f, 1};
// Boards hold the hero where he lands: a high friction stands for the rough wood.
constexpr float kBoardFriction = 4;

// One size serves both the drawn rectangle and the collider, so a solid part is hit exactly where
// it is seen. With solid false the part is drawn but nothing can land on it.
GameObject& Part(Transform& parent, const std::string& name, const std::string& tag, Vec2 local,
                 Vec2 size, Color colour, bool solid) {
    GameObject& part = GameObject::Create(name, &parent);
    part.tag = tag;
    part.transform().SetLocalPosition({local.x, local.y, 0});
    auto& sprite = part.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Rectangle(name, size);
    sprite.color = colour;
    sprite.sortingOrder = 3;
    if (solid) {
        auto& box = part.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetFriction(kBoardFriction);
    }
    return part;
}

}  // namespace

// The unit's origin is the turning point, and the two boards meet there. With a landWidth of 2 and
// a thickness of 0.2, "Land" is centred at (-1, 0.1) and covers x from -2 to 0 and y from 0 to
// 0.2; "LeverDie" starts at x 0 and runs right.
GameObject& BuildLever(Transform* parent, const LeverDef& def, const std::string& name) {
    GameObject& unit = GameObject::Create(name, parent);
    unit.transform().SetLocalPosition({def.x, def.y, 0});
    unit.AddComponent<InitLever>();

    // Lever: the board turns about the top of the pivot.
    GameObject& leverObject = GameObject::Create("Lever", &unit.transform());
    Lever& lever = leverObject.AddComponent<Lever>();
    // Raising the parts by half the thickness puts the boards' underside, not their middle, at the
    // turning point.
    const float half = def.thickness / 2;
    {
        // The tag sets the first lever's landing board apart from those of the later levers.
        Part(leverObject.transform(), "Land", def.first ? "Lever0" : "Lever1",
             {-def.landWidth / 2, half}, {def.landWidth, def.thickness}, kBoard, true);
        GameObject& die =
            Part(leverObject.transform(), "LeverDie", "LeverDie", {def.dieWidth / 2, half},
                 {def.dieWidth, def.thickness}, kBoardDie, true);
        lever.boxRight = die.GetComponent<BoxCollider2D>();
        GameObject& anchor = GameObject::Create("WeightAnchor", &leverObject.transform());
        // Middle of the die board's upper face, and a child of the lever, so the point follows the
        // board as it turns.
        anchor.transform().SetLocalPosition({def.dieWidth / 2, def.thickness, 0});
        Part(leverObject.transform(), "LeverCenter", "LeverCenter", {0, half},
             {0.12f, def.thickness + 0.04f}, kPivot, false);
    }

    // Pivot: a post down to the ground, under the board's centre.
    {
        GameObject& pivot = GameObject::Create("Pivot", &unit.transform());
        // The pivot hangs from the unit and not from the lever, so it stays upright while the
        // board turns. Half its height of 0.7 downwards brings its top to the unit's origin.
        pivot.transform().SetLocalPosition({0, -0.35f, 0});
        auto& sprite = pivot.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::Triangle("pivot", {0.5f, 0.7f});
        sprite.color = kPivot;
        sprite.sortingOrder = 2;
    }
    return unit;
}

GameObject& BuildFinish(Transform* parent, const FinishDef& def) {
    GameObject& unit = GameObject::Create("Finish", parent);
    unit.transform().SetLocalPosition({def.x, def.y, 0});
    unit.AddComponent<InitLever>();

    // Flag: first child, shown at the win.
    {
        // Created before the platform, which is what makes it the first child; keep this order.
        GameObject& flag = GameObject::Create("Flag", &unit.transform());
        // A height of 0.75 is half of the 1.5 pole, so the pole's foot stands on the platform's
        // top, 0.3 in from the right edge.
        flag.transform().SetLocalPosition({def.width / 2 - 0.3f, 0.75f, 0});
        auto& cloth = flag.AddComponent<SpriteRenderer>();
        cloth.sprite = Sprite::Polygon("flag", {{0, 0.7f}, {0.6f, 0.5f}, {0, 0.3f}});
        cloth.color = {0.9f, 0.2f, 0.2f, 1};
        cloth.sortingOrder = 4;
        GameObject& pole = GameObject::Create("Pole", &flag.transform());
        auto& stick = pole.AddComponent<SpriteRenderer>();
        stick.sprite = Sprite::Rectangle("pole", {0.06f, 1.5f});
        stick.color = {0.2f, 0.2f, 0.2f, 1};
        stick.sortingOrder = 4;
        // The pole is a child of the flag, so this hides both and one switch shows both.
        flag.SetActive(false);
    }
    // Platform: the top at the unit's origin.
    {
        GameObject& platform = GameObject::Create("FinishPlatform", &unit.transform());
        platform.tag = "finish";
        platform.transform().SetLocalPosition({0, -def.thickness / 2, 0});
        auto& sprite = platform.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::RoundedRectangle("finish", {def.width, def.thickness}, 0.08f);
        sprite.color = {0.3f, 0.65f, 0.35f, 1};
        sprite.sortingOrder = 3;
        auto& box = platform.AddComponent<BoxCollider2D>();
        box.SetSize({def.width, def.thickness});
        box.SetFriction(kBoardFriction);
    }
    return unit;
}

GameObject& BuildStart(Transform* parent, const StartDef& def) {
    GameObject& marker = GameObject::Create("start", parent);
    marker.tag = "start";
    marker.transform().SetLocalPosition({def.x, def.y, 0});
    marker.AddComponent<InitLever>();
    return marker;
}

GameObject& BuildLevel(Transform* parent, const LevelDef& def, const std::string& name) {
    GameObject& layout = GameObject::Create(name, parent);
    // Units are named by their place in the list, from "LeverUnit0". An empty list leaves a layout
    // with just the finish and the start.
    for (size_t i = 0; i < def.levers.size(); ++i)
        BuildLever(&layout.transform(), def.levers[i], "LeverUnit" + std::to_string(i));
    BuildFinish(&layout.transform(), def.finish);
    BuildStart(&layout.transform(), def.start);
    return layout;
}

}  // namespace leverleap
