/*
 * Builds the finishers' props in code, each as a small tree of objects around its own origin, so
 * that placing the root places the whole prop. BuildFinisherProps makes the holder with its
 * HowToDie component and runs one builder per prop. The builders share nothing but that component:
 * each hangs its objects under the holder and stores in the component's fields what has to be
 * found again later. The last number given to Draw is the sorting order, which layers the pieces
 * within a prop and against the scene.
 */
#include "game/hero/FinisherPropsPrefab.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/hero/HowToDie.h"
#include "game/level/CollisionGroups.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

namespace {

// The ground's top: props that stand on the ground are built there.
constexpr float kGroundTop = -2.2f;

// Hands the same object back, so that a builder can switch a finished prop off and store it in one
// statement.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// A jagged bolt from high in the sky down to its origin; x jitter per kink.
Sprite Bolt(const std::string& name, const std::vector<float>& jitter, float width) {
    std::vector<Vec2> points;
    const float top = 7.5f;
    // There is one point more than there are jitter values: 8 values give 9 points, 7.5 / 8 =
    // 0.9375 apart, from y 7.5 down to 0. The last point takes x 0 instead of a jitter, which
    // makes the bolt end exactly at its origin. The list must not be empty, as the spacing divides
    // by its size.
    const int kinks = static_cast<int>(jitter.size());
    for (int i = 0; i <= kinks; ++i) {
        const float y = top - top * static_cast<float>(i) / static_cast<float>(kinks);
        points.push_back({i < kinks ? jitter[static_cast<size_t>(i)] : 0.0f, y});
    }
    return Sprite::Polyline(name, std::move(points), width);
}

void BuildStone(HowToDie& die, Transform& parent) {
    auto& stone = GameObject::Create("Stone", &parent);
    stone.tag = tags::stone;
    stone.transform().SetPosition({0, 12, 0});
    auto& body = stone.AddComponent<Rigidbody2D>();
    // Kinematic, so gravity leaves the stone hanging at y 12 until its body type is changed.
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetMass(40);
    auto& rock = stone.AddComponent<BoxCollider2D>();
    // The drawn outline spans about 0.9 each way, so the box lies slightly inside its farthest
    // points.
    rock.SetSize({0.8f, 0.8f});
    rock.SetCollisionGroup(kScreenEdgeGroup);
    Draw(stone,
         Sprite::Polygon("stone", {{-0.45f, -0.2f},
                                   {-0.3f, -0.42f},
                                   {0.15f, -0.45f},
                                   {0.44f, -0.2f},
                                   {0.42f, 0.22f},
                                   {0.12f, 0.45f},
                                   {-0.28f, 0.38f},
                                   {-0.46f, 0.1f}}),
         {0.48f, 0.46f, 0.44f, 1}, 12);
    auto& crack = GameObject::Create("Crack", &stone.transform());
    Draw(crack,
         Sprite::Polyline("stone crack", {{-0.2f, 0.25f}, {0, 0.05f}, {-0.05f, -0.2f}}, 0.04f),
         {0.3f, 0.29f, 0.28f, 1}, 13);
    // The cap it rests on while it waits; the thrown stone falls through what it meets.
    auto& top = GameObject::Create("top", &stone.transform());
    top.transform().SetLocalPosition({0, 0.42f, 0});
    auto& cap = top.AddComponent<BoxCollider2D>();
    // At a height of 0.42 the cap covers y 0.38 to 0.46, straddling the rock box's top edge at
    // 0.4.
    cap.SetSize({0.6f, 0.08f});
    cap.SetCollisionGroup(kScreenEdgeGroup);
    die.stone = Hidden(stone);
    die.top = cap;
}

void BuildCar(HowToDie& die, Transform& parent) {
    auto& car = GameObject::Create("Car", &parent);
    car.tag = tags::car;
    car.transform().SetPosition({-20, kGroundTop, 0});
    // Bigger than the hero: the car must read at a glance, and its nose reach him from two
    // units away.
    car.transform().SetLocalScale({2.4f, 2.4f, 1});
    auto& skeleton = car.AddComponent<SkeletonAnimation>("car");
    skeleton.SetAnimation(0, "idle", true);
    // A kinematic body is not slowed or pushed aside by what it hits.
    car.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& box = car.AddComponent<BoxCollider2D>();
    // These are local units, enlarged by the scale of 2.4. The right edge lies (0.05 + 0.8) * 2.4
    // = 2.04 units from the car's origin, which gives the reach of two units; the lower edge is
    // (0.4 - 0.3) * 2.4 = 0.24 above it.
    box.SetSize({1.6f, 0.6f});
    box.SetOffset({0.05f, 0.4f});
    die.objCar = Hidden(car);
}

void BuildLightning(HowToDie& die, Transform& parent) {
    auto& lightning = GameObject::Create("Lightning", &parent);
    // One row makes one bolt, so a further row adds a bolt without any other change here.
    const std::vector<std::vector<float>> shapes = {
        {0.3f, -0.4f, 0.5f, -0.2f, 0.35f, -0.3f, 0.2f, -0.15f},
        {-0.5f, 0.2f, -0.3f, 0.45f, -0.1f, 0.3f, -0.25f, 0.1f},
        {0.1f, 0.55f, -0.2f, 0.25f, 0.5f, -0.1f, 0.25f, -0.2f},
    };
    int i = 0;
    for (const auto& jitter : shapes) {
        const std::string name = "Bolt" + std::to_string(i++);
        auto& bolt = GameObject::Create(name, &lightning.transform());
        // A white core inside a blue glow.
        auto& glow = GameObject::Create("Glow", &bolt.transform());
        // Glow and core use the same jitter, so the wide glow follows the thin core kink for kink,
        // one sorting step behind it.
        Draw(glow, Bolt(name + " glow", jitter, 0.26f), {0.55f, 0.7f, 1, 0.55f}, 20);
        Draw(bolt, Bolt(name, jitter, 0.09f), {1, 1, 0.9f, 1}, 21);
        die.bolts.push_back(bolt);
    }
    die.lightning = Hidden(lightning);

    // In front of the sky and the hills, behind the ground and the hero.
    auto& storm = GameObject::Create("StormSky", &parent);
    // Centred at y 0.5, the sheet of height 14 covers y -6.5 to 7.5. It hangs beside the bolts,
    // not under them, and so can be shown or hidden separately.
    storm.transform().SetPosition({0, 0.5f, 0});
    Draw(storm, Sprite::Rectangle("storm sky", {30, 14}), {0.1f, 0.12f, 0.22f, 0.8f}, -7);
    die.stormSky = Hidden(storm);
}

void BuildGroundTrap(HowToDie& die, Transform& parent) {
    auto& trap = GameObject::Create("GroundTrap", &parent);
    auto& plate = GameObject::Create("Plate", &trap.transform());
    Draw(plate, Sprite::RoundedRectangle("trap plate", {0.9f, 0.08f}, 0.03f),
         {0.25f, 0.25f, 0.28f, 1}, 14);
    // Each jaw hinges at the plate's edge and closes to upright; its teeth point inward.
    const struct {
        const char* name;
        float x;
        float side;
    } jaws[] = {{"JawLeft", -0.42f, 1}, {"JawRight", 0.42f, -1}};
    for (const auto& j : jaws) {
        auto& jaw = GameObject::Create(j.name, &trap.transform());
        // The jaw's origin is the hinge. The bar is raised by 0.22, nearly half its length of
        // 0.46, so turning the jaw swings the bar about its lower end.
        jaw.transform().SetLocalPosition({j.x, 0.02f, 0});
        auto& bar = GameObject::Create("Bar", &jaw.transform());
        bar.transform().SetLocalPosition({0, 0.22f, 0});
        Draw(bar, Sprite::Rectangle("trap jaw", {0.07f, 0.46f}), {0.45f, 0.45f, 0.5f, 1}, 16);
        for (int t = 0; t < 4; ++t) {
            auto& tooth = GameObject::Create("Tooth", &jaw.transform());
            // The side is the inward direction: +1 on the left jaw shifts the teeth 0.07 to the
            // right, and -90 degrees turns their tips the same way; the right jaw mirrors this.
            // The heights 0.08, 0.19, 0.30 and 0.41 stay within the bar, which ends at 0.45.
            tooth.transform().SetLocalPosition({j.side * 0.07f, 0.08f + 0.11f * t, 0});
            tooth.transform().SetLocalEulerAngles({0, 0, j.side > 0 ? -90.0f : 90.0f});
            Draw(tooth, Sprite::Triangle("trap tooth", {0.1f, 0.12f}), {0.82f, 0.82f, 0.86f, 1},
                 16);
        }
    }
    die.groundTrap = Hidden(trap);
}

void BuildHeadTrap(HowToDie& die, Transform& parent) {
    auto& trap = GameObject::Create("HeadTrap", &parent);
    // An iron block hanging from a chain, spikes underneath.
    auto& chain = GameObject::Create("Chain", &trap.transform());
    // The chain spans y 0.3 to 8.7, so its lower end disappears behind the block, which is drawn
    // one step in front.
    chain.transform().SetLocalPosition({0, 4.5f, 0});
    Draw(chain, Sprite::Rectangle("trap chain", {0.05f, 8.4f}), {0.3f, 0.3f, 0.32f, 1}, 15);
    auto& block = GameObject::Create("Block", &trap.transform());
    block.transform().SetLocalPosition({0, 0.42f, 0});
    Draw(block, Sprite::RoundedRectangle("trap block", {0.9f, 0.5f}, 0.06f),
         {0.35f, 0.35f, 0.4f, 1}, 16);
    for (int i = 0; i < 5; ++i) {
        auto& spike = GameObject::Create("Spike", &trap.transform());
        // Five spikes from x -0.36 to 0.36 sit evenly under the block, whose edges are at 0.45
        // either side.
        spike.transform().SetLocalPosition({-0.36f + 0.18f * i, 0.12f, 0});
        spike.transform().SetLocalEulerAngles({0, 0, 180});
        Draw(spike, Sprite::Triangle("trap spike", {0.14f, 0.18f}), {0.82f, 0.82f, 0.86f, 1}, 16);
    }
    die.headTrap = Hidden(trap);
}

}  // namespace

HowToDie& BuildFinisherProps(Scene& scene, Transform& posMap) {
    auto& holder = scene.CreateObject("HowToDie");
    auto& die = holder.AddComponent<HowToDie>();
    // The level content is only referred to; it does not move under the holder.
    die.posMap = posMap;
    BuildStone(die, holder.transform());
    BuildCar(die, holder.transform());
    BuildLightning(die, holder.transform());
    BuildGroundTrap(die, holder.transform());
    BuildHeadTrap(die, holder.transform());
    return die;
}

}  // namespace leverleap
