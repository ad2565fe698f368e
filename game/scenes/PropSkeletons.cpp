// The gift box of the random reward, and the car of the road finisher.

#include "game/scenes/PropSkeletons.h"
#include "engine/anim/SkeletonAuthoring.h"

namespace leverleap {

using namespace engine;
using namespace engine::authoring;

// Bones form a chain from root to box to lid, so shaking the box carries the lid along while the
// lid can still move by itself. The lid's offset of 0.5 equals the box's height, which seats it on
// the upper edge.
SkeletonData BuildGiftBoxSkeleton() {
    SkeletonData d;
    d.name = "gift_box";
    AddBone(d, "root", nullptr, {0, 0}, 0, 0);
    AddBone(d, "box", "root", {0, 0}, 0, 0);
    AddBone(d, "lid", "box", {0, 0.5f}, 0, 0);

    using K = ShapeKind;
    // Builds one colour variant. Both variants use the same shape names and bones, so the
    // animations below fit either of them. The last number of a shape is its drawing order: box 0,
    // ribbon 1, lid 2, then the lid's ribbon and the bow at 3.
    auto look = [&](const char* name, Color box, Color ribbon) {
        Skin s{name, {box, box, Rgb(30, 30, 30), ribbon}, {}, {"ribbon", "bow"}};
        s.attachments = {
            Shape(d, "box", "box", K::Rectangle, {0, 0.25f}, {0.6f, 0.5f}, box, 0),
            Shape(d, "ribbon", "box", K::Rectangle, {0, 0.25f}, {0.1f, 0.5f}, ribbon, 1),
            Shape(d, "lid", "lid", K::Rectangle, {0, 0.06f}, {0.68f, 0.12f}, box, 2),
            Shape(d, "lid_ribbon", "lid", K::Rectangle, {0, 0.06f}, {0.1f, 0.12f}, ribbon, 3),
            Poly(d, "bow_left", "lid", K::Triangle, {{0, 0.12f}, {-0.15f, 0.22f}, {-0.15f, 0.1f}},
                 ribbon, 3),
            Poly(d, "bow_right", "lid", K::Triangle, {{0, 0.12f}, {0.15f, 0.22f}, {0.15f, 0.1f}},
                 ribbon, 3),
        };
        d.skins.push_back(std::move(s));
    };
    look("default", Rgb(220, 40, 60), Rgb(250, 200, 40));
    look("blue", Rgb(50, 110, 220), Rgb(250, 250, 250));

    using V = Vec2;
    // The first and last keys are equal, so the clip can repeat without a jump; keep them so when
    // changing it.
    AnimationWriter(d, "idle", 1.2f)
        .Turn("box", {{0, -2}, {0.6f, 2}, {1.2f, -2}})
        .Move("lid", {{0, V{0, 0}}, {0.6f, V{0, 0.02f}}, {1.2f, V{0, 0}}});
    // Shakes harder and harder, then the lid flies off.
    AnimationWriter(d, "gift_box5", 2)
        .Turn("box", {{0, 0},
                      {0.15f, 4},
                      {0.3f, -4},
                      {0.45f, 6},
                      {0.6f, -6},
                      {0.75f, 9},
                      {0.9f, -9},
                      {1.05f, 12},
                      {1.2f, 0},
                      {2, 0}})
        .Move("box", {{0, V{0, 0}}, {1.1f, V{0, 0}}, {1.2f, V{0, -0.05f}}, {1.3f, V{0, 0}}})
        .Move("lid", {{0, V{0, 0}},
                      {0.9f, V{0, 0.03f}},
                      {1.2f, V{0, 0}},
                      {1.5f, V{0.35f, 0.9f}},
                      {2, V{0.45f, 0.7f}}})
        .Turn("lid", {{0, 0}, {1.2f, 0}, {1.5f, -45}, {2, -70}});
    return d;
}

// The wheels hang from the body, so its jolts carry them too. Their centres stand at 0.35 - 0.2 =
// 0.15 above the root, and a tyre 0.32 across has a radius of 0.16, which brings the tread down to
// about the root's height. Change the body's height, the wheel offset and the tyre size together.
SkeletonData BuildCarSkeleton() {
    SkeletonData d;
    d.name = "car";
    AddBone(d, "root", nullptr, {0, 0}, 0, 0);
    AddBone(d, "body", "root", {0, 0.35f}, 0, 0);
    AddBone(d, "wheel_back", "body", {-0.45f, -0.2f}, 0, 0);
    AddBone(d, "wheel_front", "body", {0.45f, -0.2f}, 0, 0);

    using K = ShapeKind;
    const Color paint = Rgb(210, 40, 40), glass = Rgb(170, 220, 245), tyre = Rgb(30, 30, 35),
                hub = Rgb(190, 190, 200);
    Skin s{"default", {paint, paint, tyre, glass}, {}, {"cabin", "wheels"}};
    s.attachments = {
        Shape(d, "cabin", "body", K::RoundedRectangle, {-0.1f, 0.28f}, {0.75f, 0.3f}, paint, 0),
        Shape(d, "window", "body", K::RoundedRectangle, {-0.05f, 0.29f}, {0.5f, 0.18f}, glass, 1),
        Shape(d, "chassis", "body", K::RoundedRectangle, {0, 0.02f}, {1.45f, 0.3f}, paint, 2),
        Shape(d, "headlight", "body", K::Circle, {0.66f, 0.05f}, {0.08f, 0.08f}, Rgb(255, 230, 90),
              3),
        Shape(d, "bumper", "body", K::Rectangle, {0.7f, -0.1f}, {0.1f, 0.06f}, hub, 3),
    };
    // Both wheels get the same three shapes, told apart by the bone they hang on. Orders 4 and 5
    // draw them over the chassis at 2 and the bumper at 3.
    for (const char* w : {"wheel_back", "wheel_front"}) {
        s.attachments.push_back(Shape(d, "tyre", w, K::Circle, {0, 0}, {0.32f, 0.32f}, tyre, 4));
        s.attachments.push_back(Shape(d, "hub", w, K::Circle, {0, 0}, {0.14f, 0.14f}, hub, 5));
        // A spoke, so that a turning wheel is seen to turn.
        s.attachments.push_back(Line(d, "spoke", w, {{-0.13f, 0}, {0.13f, 0}}, 0.03f, hub, 5));
    }
    d.skins.push_back(std::move(s));

    using V = Vec2;
    AnimationWriter(d, "idle", 1).Move("body", {{0, V{0, 0}}, {0.5f, V{0, 0.005f}}, {1, V{0, 0}}});
    // One full turn in 0.4 s, or two and a half turns a second. Ending on -360 leaves the wheels
    // looking as they began, so the clip repeats smoothly.
    AnimationWriter(d, "run", 0.4f)
        .Turn("wheel_back", {{0, 0}, {0.2f, -180}, {0.4f, -360}})
        .Turn("wheel_front", {{0, 0}, {0.2f, -180}, {0.4f, -360}})
        .Move("body", {{0, V{0, 0}}, {0.2f, V{0, 0.015f}}, {0.4f, V{0, 0}}});
    // The hit: the nose jolts up, the car rocks back and settles.
    AnimationWriter(d, "impact", 0.5f)
        .Turn("body", {{0, 0}, {0.08f, 7}, {0.25f, -3}, {0.4f, 1}, {0.5f, 0}})
        .Move("body", {{0, V{0, 0}}, {0.08f, V{-0.06f, 0.04f}}, {0.3f, V{0, 0}}, {0.5f, V{0, 0}}})
        .Turn("wheel_front", {{0, 0}, {0.1f, -40}, {0.5f, -50}})
        .Turn("wheel_back", {{0, 0}, {0.1f, -40}, {0.5f, -50}});
    return d;
}

}  // namespace leverleap
