// The hero: a stick figure facing right, about 1.1 units tall, standing on its root. Its
// skins are "Char1" ... "Char24" (colours and accessories) and "bo xuong" (the skeleton
// look); its animations are the poses of the game and the heroes' cheers.

#include <algorithm>

#include "engine/anim/SkeletonAuthoring.h"
#include "game/hero/HeroSkeleton.h"

namespace leverleap {

using namespace engine;
using namespace engine::authoring;

namespace {

// Bone spaces: x runs along the bone. The torso, neck and head point up, so in their space
// x is up and -y is the way the hero faces.
void AddBones(SkeletonData& d) {
    // Each line gives the parent, the offset in the parent's space, the turn against the parent
    // and the length. Upright, the lengths add up to the figure's height: 0.5 to the hip, then
    // 0.32 + 0.05 + 0.22 for torso, neck and head, which makes 1.09.
    AddBone(d, "root", nullptr, {0, 0}, 0, 0);
    // The hip and the root have no length. The legs and the torso all start at the hip, so moving
    // it lowers the whole body, while moving the root carries the feet along as well.
    AddBone(d, "hip", "root", {0, 0.5f}, 0, 0);
    AddBone(d, "torso", "hip", {0, 0}, 90, 0.32f);
    AddBone(d, "neck", "torso", {0.32f, 0}, 0, 0.05f);
    AddBone(d, "head", "neck", {0.05f, 0}, 0, 0.22f);
    // Turns add up along the chain: 90 for the torso plus 185 gives 275, so the near arm hangs
    // down and slightly forward. The far arm comes to 265, slightly back, which keeps the two
    // apart in side view.
    AddBone(d, "upper_arm_l", "torso", {0.29f, 0}, 185, 0.17f);
    AddBone(d, "forearm_l", "upper_arm_l", {0.17f, 0}, 20, 0.16f);
    AddBone(d, "upper_arm_r", "torso", {0.29f, 0}, 175, 0.17f);
    AddBone(d, "forearm_r", "upper_arm_r", {0.17f, 0}, 15, 0.16f);
    // The setup turns of a leg end in a level foot: -85 - 8 + 93 = 0 here and -95 - 3 + 98 = 0 on
    // the far side. Change one of them and the foot's turn must change with it.
    AddBone(d, "thigh_l", "hip", {0, 0}, -85, 0.25f);
    AddBone(d, "shin_l", "thigh_l", {0.25f, 0}, -8, 0.24f);
    // BuildHero hangs its effect points on "foot_l", "torso" and "head" by name, so renaming one
    // of these bones means changing it there too.
    AddBone(d, "foot_l", "shin_l", {0.24f, 0}, 93, 0.1f);
    AddBone(d, "thigh_r", "hip", {0, 0}, -95, 0.25f);
    AddBone(d, "shin_r", "thigh_r", {0.25f, 0}, -3, 0.24f);
    AddBone(d, "foot_r", "shin_r", {0.24f, 0}, 98, 0.1f);
}

// Scales red, green and blue to three quarters and keeps the alpha, so a body red of 230 becomes
// 172.5 on the far limbs.
Color Darker(Color c) {
    return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
}

// The figure itself: limbs as lines (the far side darker and behind), the head a disc.
void AddFigure(const SkeletonData& d, Skin& s, float width) {
    // The orders used here are the frame the accessories fit into: far limbs at -2, torso and neck
    // at 0, near limbs at 2. A lower order lies further back.
    const Color near = s.colors.body, far = Darker(s.colors.body);
    auto limb = [&](const char* bone, Color c, int order) {
        // The line runs the bone's full length, read from the skeleton, so the bones must already
        // be in d and the name must be one of them.
        float len = d.bones[static_cast<size_t>(d.FindBone(bone))].length;
        s.attachments.push_back(Line(d, bone, bone, {{0, 0}, {len, 0}}, width, c, order));
    };
    // The head bone gets no line in either list; AddFace or MakeBoneSkin covers it with a disc.
    for (const char* b : {"upper_arm_r", "forearm_r", "thigh_r", "shin_r", "foot_r"})
        limb(b, far, -2);
    limb("torso", near, 0);
    limb("neck", near, 0);
    for (const char* b : {"thigh_l", "shin_l", "foot_l", "upper_arm_l", "forearm_l"})
        limb(b, near, 2);
}

// Adds the head disc at order 5 and the eye and mouth at 7. The gap at 6 is for masks and the
// beard, which cover the skin but leave the eye and mouth drawn over them; hats and glasses at 8
// cover those too.
void AddFace(const SkeletonData& d, Skin& s) {
    // Centred at 0.11 with a diameter of 0.22, the disc spans the head bone exactly, from 0 at the
    // neck to 0.22 at the crown.
    s.attachments.push_back(
        Shape(d, "head", "head", ShapeKind::Circle, {0.11f, 0}, {0.22f, 0.22f}, s.colors.head, 5));
    s.attachments.push_back(Shape(d, "eye", "head", ShapeKind::Circle, {0.125f, -0.06f},
                                  {0.035f, 0.035f}, s.colors.outline, 7));
    s.attachments.push_back(
        Line(d, "mouth", "head", {{0.06f, -0.04f}, {0.05f, -0.08f}}, 0.012f, s.colors.outline, 7));
}

// Each accessory in the skin's accent colour (and a second colour where it has two parts).
void AddAccessory(const SkeletonData& d, Skin& s, const std::string& kind, Color second) {
    // Turns one accessory name into shapes fixed to a bone, so that they follow it in every
    // animation. The positions are in that bone's space: on the head, neck and torso a larger x is
    // higher and a negative y is in front.
    const Color a = s.colors.accent;
    auto& out = s.attachments;
    using K = ShapeKind;
    if (kind == "cap") {
        out.push_back(
            Shape(d, "cap", "head", K::RoundedRectangle, {0.2f, 0}, {0.07f, 0.23f}, a, 8));
        // The brim reaches from y -0.07 to -0.19, which is 0.08 beyond the front of the head at
        // -0.11.
        out.push_back(
            Shape(d, "cap_brim", "head", K::Rectangle, {0.18f, -0.13f}, {0.025f, 0.12f}, a, 8));
    } else if (kind == "top_hat") {
        out.push_back(Shape(d, "top_hat", "head", K::Rectangle, {0.3f, 0}, {0.17f, 0.16f}, a, 8));
        // One order above the hat, so that the band shows on it in the second colour.
        out.push_back(
            Shape(d, "hat_band", "head", K::Rectangle, {0.24f, 0}, {0.03f, 0.16f}, second, 9));
        out.push_back(
            Shape(d, "hat_brim", "head", K::Rectangle, {0.215f, 0}, {0.025f, 0.28f}, a, 8));
    } else if (kind == "crown") {
        // The outline goes from the front of the base up over three points, at 0.33, 0.34 and
        // 0.33, with dips to 0.27 between them, and down to the back of the base.
        out.push_back(Poly(d, "crown", "head", K::Polygon,
                           {{0.19f, -0.1f},
                            {0.33f, -0.1f},
                            {0.27f, -0.05f},
                            {0.34f, 0},
                            {0.27f, 0.05f},
                            {0.33f, 0.1f},
                            {0.19f, 0.1f}},
                           a, 8));
    } else if (kind == "beanie") {
        out.push_back(
            Shape(d, "beanie", "head", K::RoundedRectangle, {0.19f, 0}, {0.1f, 0.24f}, a, 8));
        // The pompom shares order 8 with the beanie and overlaps it by 0.01. It lies on top
        // because it is added later and the sort in AddSkins keeps that order.
        out.push_back(Shape(d, "pompom", "head", K::Circle, {0.26f, 0}, {0.06f, 0.06f}, second, 8));
    } else if (kind == "horns") {
        // Order 4 is just behind the head disc. The base corners lie inside the disc, so the head
        // hides the roots and only the tips stick out.
        out.push_back(Poly(d, "horn_front", "head", K::Triangle,
                           {{0.17f, -0.08f}, {0.2f, -0.03f}, {0.31f, -0.11f}}, a, 4));
        out.push_back(Poly(d, "horn_back", "head", K::Triangle,
                           {{0.17f, 0.08f}, {0.2f, 0.03f}, {0.31f, 0.11f}}, a, 4));
    } else if (kind == "headband") {
        out.push_back(
            Shape(d, "headband", "head", K::Rectangle, {0.16f, 0}, {0.035f, 0.23f}, a, 8));
        // The knot's tail starts at the back edge of the head and trails away behind him, under
        // the disc.
        out.push_back(Line(d, "headband_tail", "head",
                           {{0.16f, 0.1f}, {0.1f, 0.2f}, {0.12f, 0.26f}}, 0.025f, a, 4));
    } else if (kind == "helmet") {
        // At order 8 the shell covers the eye, which lies at 7; the visor at 9 then marks the side
        // he looks to.
        out.push_back(Poly(d, "helmet", "head", K::Polygon,
                           {{0.1f, -0.12f},
                            {0.2f, -0.1f},
                            {0.25f, -0.05f},
                            {0.26f, 0},
                            {0.25f, 0.05f},
                            {0.2f, 0.1f},
                            {0.1f, 0.12f}},
                           a, 8));
        out.push_back(
            Shape(d, "visor", "head", K::Rectangle, {0.12f, -0.09f}, {0.05f, 0.06f}, second, 9));
    } else if (kind == "ninja_mask") {
        // The mask ends at x 0.12 and the hood starts at 0.15, which leaves a strip of skin. The
        // eye, centred at 0.125, is drawn over both because they stay at order 6.
        out.push_back(
            Shape(d, "ninja_mask", "head", K::Rectangle, {0.07f, 0}, {0.1f, 0.225f}, a, 6));
        out.push_back(
            Shape(d, "ninja_hood", "head", K::RoundedRectangle, {0.19f, 0}, {0.08f, 0.225f}, a, 6));
    } else if (kind == "eye_mask") {
        out.push_back(Shape(d, "eye_mask", "head", K::RoundedRectangle, {0.13f, -0.045f},
                            {0.05f, 0.14f}, a, 6));
    } else if (kind == "glasses") {
        // The lens is wider than the eye and one order above it, so these are dark glasses: the
        // eye is fully hidden.
        out.push_back(
            Shape(d, "lens", "head", K::Circle, {0.125f, -0.07f}, {0.065f, 0.065f}, a, 8));
        out.push_back(
            Line(d, "glasses_arm", "head", {{0.13f, -0.04f}, {0.13f, 0.05f}}, 0.012f, a, 8));
    } else if (kind == "beard") {
        // The lowest corner at x -0.06 hangs below the chin, which is at 0. Order 6 keeps the
        // mouth visible on the beard.
        out.push_back(Poly(d, "beard", "head", K::Triangle,
                           {{0.07f, -0.11f}, {0.04f, 0.02f}, {-0.06f, -0.07f}}, a, 6));
    } else if (kind == "scarf") {
        out.push_back(
            Shape(d, "scarf", "neck", K::RoundedRectangle, {0.02f, 0}, {0.05f, 0.12f}, a, 6));
        // Positive y is behind him, so the tail blows backwards, away from the way he faces.
        out.push_back(Line(d, "scarf_tail", "neck",
                           {{0.02f, 0.05f}, {-0.06f, 0.12f}, {-0.12f, 0.16f}}, 0.035f, second, 6));
    } else if (kind == "cape") {
        // Order -5 puts the cape behind even the far limbs at -2 and the backpack at -3, so a hero
        // can wear it with other things.
        out.push_back(Poly(d, "cape", "torso", K::Polygon,
                           {{0.31f, 0.01f}, {0.31f, 0.05f}, {-0.08f, 0.2f}, {-0.12f, 0.06f}}, a,
                           -5));
    } else if (kind == "belt") {
        out.push_back(Shape(d, "belt", "torso", K::Rectangle, {0.03f, 0}, {0.035f, 0.09f}, a, 3));
        out.push_back(
            Shape(d, "buckle", "torso", K::Rectangle, {0.03f, -0.04f}, {0.03f, 0.02f}, second, 4));
    } else if (kind == "bow_tie") {
        out.push_back(Poly(d, "bow_left", "neck", K::Triangle,
                           {{0, -0.03f}, {0.04f, -0.06f}, {-0.04f, -0.06f}}, a, 6));
        out.push_back(
            Shape(d, "bow_knot", "neck", K::Circle, {0, -0.035f}, {0.02f, 0.02f}, second, 7));
    } else if (kind == "tie") {
        out.push_back(Poly(
            d, "tie", "torso", K::Polygon,
            {{0.3f, -0.03f}, {0.28f, -0.05f}, {0.12f, -0.055f}, {0.09f, -0.04f}, {0.12f, -0.03f}},
            a, 3));
    } else if (kind == "backpack") {
        out.push_back(Shape(d, "backpack", "torso", K::RoundedRectangle, {0.17f, 0.07f},
                            {0.18f, 0.09f}, a, -3));
        // Order 1 lies between the torso at 0 and the near arm at 2, so the arm passes over the
        // strap.
        out.push_back(
            Line(d, "strap", "torso", {{0.27f, 0.02f}, {0.08f, 0.03f}}, 0.015f, second, 1));
    } else if (kind == "gloves") {
        // The ninth letter of the bone name, arm[8], is the side. The near glove gets order 3,
        // over the near arm; the far one gets -1, over the far arm but still behind the torso. x
        // 0.16 is the end of the forearm.
        for (const char* arm : {"forearm_l", "forearm_r"})
            out.push_back(Shape(d, "glove", arm, K::Circle, {0.16f, 0}, {0.065f, 0.065f}, a,
                                arm[8] == 'l' ? 3 : -1));
    } else if (kind == "boots") {
        // The same choice as for the gloves, with the side at foot[5]. Here x points to the toes
        // and y up, so the small y lifts the boot's middle and leaves its sole just below the
        // bone.
        for (const char* foot : {"foot_l", "foot_r"})
            out.push_back(Shape(d, "boot", foot, K::RoundedRectangle, {0.04f, 0.015f},
                                {0.12f, 0.07f}, a, foot[5] == 'l' ? 3 : -1));
    } else if (kind == "antenna") {
        out.push_back(Line(d, "antenna", "head", {{0.2f, 0}, {0.33f, 0.04f}}, 0.012f, a, 4));
        out.push_back(Shape(d, "antenna_tip", "head", K::Circle, {0.34f, 0.04f}, {0.045f, 0.045f},
                            second, 4));
    } else if (kind == "halo") {
        // A flattened ring seen from the side: 0.1 to the front and back but only 0.02 up and
        // down. Its lowest point, 0.3 - 0.02 = 0.28, floats 0.06 above the top of the head.
        std::vector<Vec2> ring;
        // Seventeen points for sixteen pieces: the last one, a full turn on, falls on the first at
        // (0.3, 0.1) and closes the ring. At i = 4 the point is (0.32, 0).
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16 * 2 * Mathf::PI;
            ring.push_back({0.3f + 0.02f * std::sin(t), 0.1f * std::cos(t)});
        }
        out.push_back(Line(d, "halo", "head", std::move(ring), 0.015f, a, 8));
    } else if (kind == "mohawk") {
        out.push_back(Poly(d, "mohawk", "head", K::Polygon,
                           {{0.2f, -0.05f}, {0.3f, -0.02f}, {0.29f, 0.04f}, {0.2f, 0.07f}}, a, 4));
    }
    // The name is recorded whatever it is. One that matches no branch above adds no shape and
    // raises no error, so a misspelt entry in the table shows only as something absent from the
    // figure.
    s.accessories.push_back(kind);
}

// One row of the table in AddSkins. The accent colours the main part of each accessory; the second
// colour is used only by those with a second part, such as a hat band or a buckle, and is shared
// by everything the hero wears.
struct HeroLook {
    Color body, head, accent, second;
    std::vector<std::string> accessories;
};

// Builds the skin in layers: figure, face, accessories. Where two shapes have the same order, this
// sequence decides which lies on top.
Skin MakeCharSkin(const SkeletonData& d, int id, const HeroLook& look) {
    // The name must keep this form, since BuildHero asks for "Char" plus the hero's number. The
    // colours are body, head, outline and accent, and the two empty lists are filled by the calls
    // below.
    Skin s{
        "Char" + std::to_string(id), {look.body, look.head, Rgb(25, 25, 30), look.accent}, {}, {}};
    AddFigure(d, s, 0.05f);
    AddFace(d, s);
    for (const std::string& a : look.accessories) AddAccessory(d, s, a, look.second);
    return s;
}

// The skeleton look: white bones with knobbed joints, a skull and a rib cage.
Skin MakeBoneSkin(const SkeletonData& d) {
    const Color bone = Rgb(236, 234, 220), dark = Rgb(20, 20, 24);
    // "skull" and "ribs" are only recorded as names here. Their shapes are added by hand below, as
    // AddAccessory has no such kinds, and AddFace is left out because this skin has a face of its
    // own.
    Skin s{"bo xuong", {bone, Rgb(246, 245, 236), dark, bone}, {}, {"skull", "ribs"}};
    AddFigure(d, s, 0.035f);
    // Position 0 is where a bone starts, so the knobs sit on the near elbow, knee, shoulder and
    // hip. At 0.05 they are wider than the 0.035 bones, and being added after them at the same
    // order they lie on top.
    for (const char* b : {"forearm_l", "shin_l", "upper_arm_l", "thigh_l"})
        s.attachments.push_back(
            Shape(d, "knob", b, ShapeKind::Circle, {0, 0}, {0.05f, 0.05f}, bone, 2));
    s.attachments.push_back(
        Shape(d, "skull", "head", ShapeKind::Circle, {0.12f, 0}, {0.22f, 0.2f}, s.colors.head, 5));
    // Shifted to negative y, so that the jaw juts out to the front and gives the round skull a
    // profile.
    s.attachments.push_back(Shape(d, "jaw", "head", ShapeKind::RoundedRectangle, {0.03f, -0.03f},
                                  {0.06f, 0.12f}, s.colors.head, 5));
    s.attachments.push_back(Shape(d, "eye_socket", "head", ShapeKind::Circle, {0.13f, -0.055f},
                                  {0.06f, 0.06f}, dark, 7));
    s.attachments.push_back(Poly(d, "nose", "head", ShapeKind::Triangle,
                                 {{0.085f, -0.09f}, {0.065f, -0.1f}, {0.065f, -0.075f}}, dark, 7));
    // Three ribs, each bent down by 0.02 in the middle: the top one runs from 0.25 through 0.23
    // and back to 0.25. Order 1 shows them over the spine but under the near arm.
    for (float x : {0.25f, 0.2f, 0.15f})
        s.attachments.push_back(
            Line(d, "rib", "torso", {{x, -0.06f}, {x - 0.02f, 0}, {x, 0.05f}}, 0.02f, bone, 1));
    // Hung on the torso, not on the hip, so the pelvis tilts when he leans.
    s.attachments.push_back(Poly(d, "pelvis", "torso", ShapeKind::Triangle,
                                 {{0.04f, -0.06f}, {0.04f, 0.06f}, {-0.03f, 0}}, bone, 1));
    return s;
}

// Fills the skeleton's skins from the table, adds the bone skin last, then sorts each skin's
// shapes from back to front. The bones must be there first, because the limbs take their lengths
// from them.
void AddSkins(SkeletonData& d) {
    const Color fair = Rgb(255, 224, 189), tan = Rgb(241, 194, 125), brown = Rgb(198, 134, 66),
                deep = Rgb(141, 85, 36), white = Rgb(250, 250, 250), black = Rgb(30, 30, 30),
                gold = Rgb(250, 200, 40);
    // A row's place is its hero's number less one: the classic stick man stands at index 19 and
    // becomes "Char20". Inserting or moving a row therefore changes the look of every hero between
    // the old and new places, so new ones belong at the end, with both counts of 24 raised.
    const HeroLook looks[24] = {
        {Rgb(230, 70, 70), fair, Rgb(40, 40, 160), white, {"cap"}},
        {Rgb(70, 130, 230), tan, black, Rgb(200, 40, 40), {"top_hat"}},
        {Rgb(60, 180, 90), fair, gold, white, {"crown"}},
        {Rgb(245, 150, 40), brown, Rgb(90, 60, 170), white, {"beanie"}},
        {Rgb(150, 80, 200), tan, Rgb(200, 30, 30), white, {"horns"}},
        {Rgb(40, 170, 170), deep, Rgb(230, 40, 40), white, {"headband"}},
        {Rgb(240, 120, 180), fair, Rgb(40, 40, 40), gold, {"bow_tie", "glasses"}},
        {Rgb(230, 210, 50), tan, Rgb(60, 60, 70), Rgb(120, 200, 240), {"helmet"}},
        {Rgb(70, 70, 80), fair, Rgb(20, 20, 25), white, {"ninja_mask"}},
        {Rgb(140, 90, 50), brown, Rgb(20, 20, 20), white, {"eye_mask", "cape"}},
        {Rgb(30, 50, 120), fair, Rgb(200, 30, 40), white, {"glasses", "tie"}},
        {Rgb(150, 220, 60), Rgb(180, 190, 200), Rgb(80, 80, 90), Rgb(240, 60, 60), {"antenna"}},
        {Rgb(120, 30, 50), tan, Rgb(110, 70, 40), white, {"beard"}},
        {Rgb(120, 200, 240), fair, Rgb(230, 60, 60), white, {"scarf"}},
        {Rgb(200, 40, 150), deep, Rgb(250, 220, 60), white, {"cape"}},
        {Rgb(120, 130, 40), brown, Rgb(150, 90, 40), black, {"backpack"}},
        {Rgb(250, 110, 90), fair, white, white, {"gloves"}},
        {Rgb(80, 60, 160), tan, gold, white, {"halo"}},
        {Rgb(150, 230, 200), fair, Rgb(250, 60, 120), white, {"mohawk"}},
        {Rgb(25, 25, 25), white, black, white, {}},  // the classic stick man, the default hero
        {Rgb(210, 170, 60), brown, Rgb(180, 20, 40), white, {"crown", "cape"}},
        {Rgb(180, 180, 190), fair, Rgb(90, 90, 100), Rgb(80, 200, 250), {"helmet", "boots"}},
        {Rgb(200, 20, 40), deep, white, gold, {"headband", "belt"}},
        {Rgb(30, 100, 50), tan, Rgb(230, 120, 30), black, {"cap", "backpack"}},
    };
    for (int i = 0; i < 24; ++i) d.skins.push_back(MakeCharSkin(d, i + 1, looks[i]));
    d.skins.push_back(MakeBoneSkin(d));
    // A stable sort, because many shapes share an order and must keep the sequence in which they
    // were added; a plain sort could put the pompom under the beanie.
    for (Skin& s : d.skins)
        std::stable_sort(
            s.attachments.begin(), s.attachments.end(),
            [](const Attachment& a, const Attachment& b) { return a.order < b.order; });
}

// Turns are degrees over the setup pose, counter-clockwise: a positive arm turn raises the
// arm forward, a positive thigh turn lifts the knee, a negative shin turn bends the knee,
// a negative torso or head turn leans forward.
void AddAnimations(SkeletonData& d) {
    using V = Vec2;
    // Each key is a time in seconds and an offset from the setup pose. The clips that repeat end
    // on the values they start with, so that no jerk shows where they begin again.
    AnimationWriter(d, "idle", 1.6f)
        .Turn("torso", {{0, 0}, {0.8f, -2}, {1.6f, 0}})
        .Turn("head", {{0, 0}, {0.8f, 3}, {1.6f, 0}})
        .Turn("upper_arm_l", {{0, 0}, {0.8f, 5}, {1.6f, 0}})
        .Turn("upper_arm_r", {{0, 0}, {0.8f, -5}, {1.6f, 0}})
        .Move("hip", {{0, V{0, 0}}, {0.8f, V{0, -0.01f}}, {1.6f, V{0, 0}}});
    AnimationWriter(d, "idle2", 2)
        .Turn("head", {{0, 0}, {0.5f, 12}, {1, 0}, {1.5f, -12}, {2, 0}})
        .Turn("torso", {{0, 0}, {1, 3}, {2, 0}});
    // The hip dips twice in each cycle while arms and head swing once, which gives the bounce. The
    // arms move against each other.
    AnimationWriter(d, "idle3", 1.2f)
        .Turn("upper_arm_l", {{0, -8}, {0.6f, 8}, {1.2f, -8}})
        .Turn("upper_arm_r", {{0, 8}, {0.6f, -8}, {1.2f, 8}})
        .Turn("head", {{0, -5}, {0.6f, 5}, {1.2f, -5}})
        .Move("hip", {{0, V{0, 0}},
                      {0.3f, V{0, -0.025f}},
                      {0.6f, V{0, 0}},
                      {0.9f, V{0, -0.025f}},
                      {1.2f, V{0, 0}}});
    // The crouch is balanced between hip and legs. For the near leg at time 0 the hip is 0.39 up,
    // the bent leg reaches down about 0.345, and the foot, turned to -30, brings the toes to the
    // ground. Lower the hip alone and they sink into it.
    AnimationWriter(d, "charging", 0.6f)
        .Move("hip", {{0, V{0, -0.11f}}, {0.3f, V{0, -0.13f}}, {0.6f, V{0, -0.11f}}})
        .Turn("torso", {{0, -20}, {0.3f, -24}, {0.6f, -20}})
        .Turn("thigh_l", {{0, 50}, {0.3f, 55}, {0.6f, 50}})
        .Turn("shin_l", {{0, -80}, {0.3f, -88}, {0.6f, -80}})
        .Turn("thigh_r", {{0, 42}, {0.3f, 47}, {0.6f, 42}})
        .Turn("shin_r", {{0, -76}, {0.3f, -84}, {0.6f, -76}})
        .Turn("upper_arm_l", {{0, -35}, {0.6f, -35}})
        .Turn("upper_arm_r", {{0, -45}, {0.6f, -45}});
    // Starts from nearly the pose of "charging", with the same leg turns, so the step from crouch
    // to leap does not show. The legs are straight by 0.15, and the arms are already overhead at
    // 0.2, near where "flying" holds them.
    AnimationWriter(d, "jump", 0.3f)
        .Move("hip", {{0, V{0, -0.1f}}, {0.15f, V{0, 0.04f}}, {0.3f, V{0, 0.02f}}})
        .Turn("upper_arm_l", {{0, -30}, {0.2f, 160}})
        .Turn("upper_arm_r", {{0, -40}, {0.2f, 150}})
        .Turn("thigh_l", {{0, 50}, {0.15f, 0}})
        .Turn("shin_l", {{0, -80}, {0.15f, 0}})
        .Turn("thigh_r", {{0, 42}, {0.15f, -5}})
        .Turn("shin_r", {{0, -76}, {0.15f, 0}});
    // The legs stay tucked, one more than the other, through pairs of equal keys; only the arms
    // and the near forearm move.
    AnimationWriter(d, "flying", 0.8f)
        .Turn("upper_arm_l", {{0, 150}, {0.4f, 165}, {0.8f, 150}})
        .Turn("upper_arm_r", {{0, 170}, {0.4f, 155}, {0.8f, 170}})
        .Turn("forearm_l", {{0, -10}, {0.4f, 10}, {0.8f, -10}})
        .Turn("thigh_l", {{0, 45}, {0.8f, 45}})
        .Turn("shin_l", {{0, -70}, {0.8f, -70}})
        .Turn("thigh_r", {{0, 20}, {0.8f, 20}})
        .Turn("shin_r", {{0, -40}, {0.8f, -40}})
        .Turn("torso", {{0, 5}, {0.8f, 5}});
    AnimationWriter(d, "falling", 0.6f)
        .Turn("upper_arm_l", {{0, 110}, {0.3f, 160}, {0.6f, 110}})
        .Turn("upper_arm_r", {{0, 160}, {0.3f, 110}, {0.6f, 160}})
        .Turn("thigh_l", {{0, 25}, {0.3f, 10}, {0.6f, 25}})
        .Turn("thigh_r", {{0, 5}, {0.3f, 20}, {0.6f, 5}})
        .Turn("shin_l", {{0, -30}, {0.6f, -30}});
    // The knees give fastest at the start, deepest at 0.1, and take the remaining 0.3 to
    // straighten. The clip ends in the setup pose, where "idle" begins. The animator leaves the
    // state when the clip is over, so its length also sets when LandingEndEvent clears the flags
    // of the flight.
    AnimationWriter(d, "landing", 0.4f)
        .Move("hip", {{0, V{0, 0}}, {0.1f, V{0, -0.1f}}, {0.4f, V{0, 0}}})
        .Turn("torso", {{0, 0}, {0.1f, -15}, {0.4f, 0}})
        .Turn("thigh_l", {{0, 0}, {0.1f, 45}, {0.4f, 0}})
        .Turn("shin_l", {{0, 0}, {0.1f, -75}, {0.4f, 0}})
        .Turn("thigh_r", {{0, 0}, {0.1f, 40}, {0.4f, 0}})
        .Turn("shin_r", {{0, 0}, {0.1f, -70}, {0.4f, 0}})
        .Turn("upper_arm_l", {{0, 60}, {0.1f, 40}, {0.4f, 0}})
        .Turn("upper_arm_r", {{0, 50}, {0.1f, 30}, {0.4f, 0}});
    // Each arm swings against the leg on its own side, and the hip rises twice per cycle, as the
    // legs pass each other. The near knee bends most at 0.6, while that leg swings forward. The
    // root has no keys, so he walks on the spot and something else must move him along.
    AnimationWriter(d, "walk", 0.8f)
        .Turn("thigh_l", {{0, 25}, {0.4f, -25}, {0.8f, 25}})
        .Turn("thigh_r", {{0, -25}, {0.4f, 25}, {0.8f, -25}})
        .Turn("shin_l", {{0, -10}, {0.2f, 0}, {0.6f, -45}, {0.8f, -10}})
        .Turn("shin_r", {{0, -45}, {0.2f, -10}, {0.4f, 0}, {0.8f, -45}})
        .Turn("upper_arm_l", {{0, -25}, {0.4f, 25}, {0.8f, -25}})
        .Turn("upper_arm_r", {{0, 25}, {0.4f, -25}, {0.8f, 25}})
        .Move("hip", {{0, V{0, 0}},
                      {0.2f, V{0, 0.02f}},
                      {0.4f, V{0, 0}},
                      {0.6f, V{0, 0.02f}},
                      {0.8f, V{0, 0}}});
    // The near arm and the far arm trade 150 and 120 every quarter second, twice as fast as the
    // hips sway and the knees lift in turn.
    AnimationWriter(d, "dance", 1)
        .Move("hip", {{0, V{-0.04f, 0}}, {0.5f, V{0.04f, -0.03f}}, {1, V{-0.04f, 0}}})
        .Turn("torso", {{0, 10}, {0.5f, -10}, {1, 10}})
        .Turn("upper_arm_l", {{0, 150}, {0.25f, 120}, {0.5f, 150}, {0.75f, 120}, {1, 150}})
        .Turn("upper_arm_r", {{0, 120}, {0.25f, 150}, {0.5f, 120}, {0.75f, 150}, {1, 120}})
        .Turn("forearm_l", {{0, 30}, {0.5f, -30}, {1, 30}})
        .Turn("thigh_l", {{0, 30}, {0.5f, 0}, {1, 30}})
        .Turn("shin_l", {{0, -50}, {0.5f, 0}, {1, -50}})
        .Turn("thigh_r", {{0, 0}, {0.5f, 30}, {1, 0}})
        .Turn("shin_r", {{0, 0}, {0.5f, -50}, {1, 0}});
    // Here the root itself moves, so the feet leave the ground. It waits until 0.3 while the hip
    // crouches at 0.25, peaks at 0.45 high and is back at 0.9; the second dip of the hip at 1.0
    // takes up the landing. Shift one track in time and the others must follow.
    AnimationWriter(d, "jump_main", 1.2f)
        .Move("root", {{0, V{0, 0}}, {0.3f, V{0, 0}}, {0.6f, V{0, 0.45f}}, {0.9f, V{0, 0}}})
        .Move("hip", {{0, V{0, 0}},
                      {0.25f, V{0, -0.12f}},
                      {0.35f, V{0, 0}},
                      {0.9f, V{0, 0}},
                      {1.0f, V{0, -0.08f}},
                      {1.2f, V{0, 0}}})
        .Turn("upper_arm_l", {{0, 0}, {0.25f, -40}, {0.45f, 170}, {0.9f, 150}, {1.2f, 0}})
        .Turn("upper_arm_r", {{0, 0}, {0.25f, -50}, {0.45f, 160}, {0.9f, 140}, {1.2f, 0}})
        .Turn("thigh_l",
              {{0, 0}, {0.25f, 50}, {0.35f, 0}, {0.6f, 40}, {0.9f, 0}, {1.0f, 35}, {1.2f, 0}})
        .Turn("shin_l",
              {{0, 0}, {0.25f, -80}, {0.35f, 0}, {0.6f, -70}, {0.9f, 0}, {1.0f, -60}, {1.2f, 0}})
        .Turn("thigh_r",
              {{0, 0}, {0.25f, 45}, {0.35f, 0}, {0.6f, 30}, {0.9f, 0}, {1.0f, 30}, {1.2f, 0}})
        .Turn("shin_r",
              {{0, 0}, {0.25f, -75}, {0.35f, 0}, {0.6f, -60}, {0.9f, 0}, {1.0f, -55}, {1.2f, 0}});
    // Begins folded up, with the hip only 0.5 - 0.32 = 0.18 above the root and the torso bent far
    // forward, and unfolds to the setup pose.
    AnimationWriter(d, "get_up", 0.8f)
        .Move("hip", {{0, V{-0.1f, -0.32f}}, {0.5f, V{0, -0.12f}}, {0.8f, V{0, 0}}})
        .Turn("torso", {{0, -70}, {0.5f, -25}, {0.8f, 0}})
        .Turn("head", {{0, 20}, {0.8f, 0}})
        .Turn("thigh_l", {{0, 85}, {0.5f, 50}, {0.8f, 0}})
        .Turn("shin_l", {{0, -130}, {0.5f, -80}, {0.8f, 0}})
        .Turn("thigh_r", {{0, 80}, {0.5f, 45}, {0.8f, 0}})
        .Turn("shin_r", {{0, -125}, {0.5f, -75}, {0.8f, 0}})
        .Turn("upper_arm_l", {{0, 40}, {0.8f, 0}});
    // He falls on his back: the torso's positive turn of 75 brings it from upright to nearly flat
    // behind him. Like the other finishers that do not repeat, the clip does not return to the
    // setup pose, as no transition leads out of its state.
    AnimationWriter(d, "die_break", 0.6f)
        .Move("hip", {{0, V{0, 0}}, {0.6f, V{-0.12f, -0.38f}}})
        .Turn("torso", {{0, 0}, {0.2f, 30}, {0.6f, 75}})
        .Turn("head", {{0, 0}, {0.2f, 25}, {0.6f, 20}})
        .Turn("upper_arm_l", {{0, 0}, {0.2f, 150}, {0.6f, 110}})
        .Turn("upper_arm_r", {{0, 0}, {0.2f, 160}, {0.6f, 120}})
        .Turn("thigh_l", {{0, 0}, {0.6f, 80}})
        .Turn("thigh_r", {{0, 0}, {0.6f, 60}})
        .Turn("shin_l", {{0, 0}, {0.6f, -20}});
    // The one finisher whose state repeats, so every track ends where it starts. The keys lie 0.1
    // apart and swing from side to side, which makes him shake.
    AnimationWriter(d, "die_lighting", 0.4f)
        .Turn("upper_arm_l", {{0, 120}, {0.1f, 145}, {0.2f, 110}, {0.3f, 150}, {0.4f, 120}})
        .Turn("upper_arm_r", {{0, 140}, {0.1f, 115}, {0.2f, 150}, {0.3f, 110}, {0.4f, 140}})
        .Turn("forearm_l", {{0, 20}, {0.2f, -20}, {0.4f, 20}})
        .Turn("torso", {{0, 4}, {0.1f, -4}, {0.2f, 5}, {0.3f, -5}, {0.4f, 4}})
        .Turn("head", {{0, 12}, {0.1f, -12}, {0.2f, 10}, {0.3f, -10}, {0.4f, 12}})
        .Turn("thigh_l", {{0, 10}, {0.2f, -10}, {0.4f, 10}})
        .Turn("thigh_r", {{0, -10}, {0.2f, 10}, {0.4f, -10}});
    // The knees fold and the hip sinks with them. The head is first thrown back and then drops,
    // while the torso bends forward all the way.
    AnimationWriter(d, "die_trap", 0.8f)
        .Move("hip", {{0, V{0, 0}}, {0.8f, V{0, -0.3f}}})
        .Turn("thigh_l", {{0, 0}, {0.8f, 60}})
        .Turn("shin_l", {{0, 0}, {0.8f, -115}})
        .Turn("thigh_r", {{0, 0}, {0.8f, 55}})
        .Turn("shin_r", {{0, 0}, {0.8f, -110}})
        .Turn("torso", {{0, 0}, {0.4f, -30}, {0.8f, -50}})
        .Turn("head", {{0, 0}, {0.4f, 25}, {0.8f, -20}})
        .Turn("upper_arm_l", {{0, 0}, {0.3f, 150}, {0.8f, 100}})
        .Turn("upper_arm_r", {{0, 0}, {0.3f, 140}, {0.8f, 90}});
    // The blow shows in the head first, which is down by 40 at 0.3 while the knees have only begun
    // to give. The near arm folds up towards the head through the forearm's extra turn.
    AnimationWriter(d, "die_head", 0.8f)
        .Turn("head", {{0, 0}, {0.3f, -40}, {0.8f, -55}})
        .Turn("torso", {{0, 0}, {0.3f, -20}, {0.8f, -40}})
        .Move("hip", {{0, V{0, 0}}, {0.8f, V{0, -0.18f}}})
        .Turn("thigh_l", {{0, 0}, {0.8f, 40}})
        .Turn("shin_l", {{0, 0}, {0.8f, -70}})
        .Turn("thigh_r", {{0, 0}, {0.8f, 35}})
        .Turn("shin_r", {{0, 0}, {0.8f, -65}})
        .Turn("upper_arm_l", {{0, 0}, {0.3f, 160}, {0.8f, 150}})
        .Turn("forearm_l", {{0, 0}, {0.3f, 100}, {0.8f, 110}});
    // The heroes' cheers.
    AnimationWriter(d, "action5", 0.8f)  // fist pump
        .Turn("upper_arm_l", {{0, 60}, {0.4f, 170}, {0.8f, 60}})
        .Turn("forearm_l", {{0, 100}, {0.4f, 0}, {0.8f, 100}})
        .Move("hip", {{0, V{0, 0}}, {0.4f, V{0, 0.03f}}, {0.8f, V{0, 0}}});
    // HeroAnimatorController names none of the cheers and sad poses, so its transitions do not
    // reach them. Here the upper arm is held up by two equal keys and only the forearm waves,
    // twice in the clip.
    AnimationWriter(d, "action6", 1)  // wave
        .Turn("upper_arm_l", {{0, 160}, {1, 160}})
        .Turn("forearm_l", {{0, -30}, {0.25f, 35}, {0.5f, -30}, {0.75f, 35}, {1, -30}})
        .Turn("head", {{0, 0}, {0.5f, 8}, {1, 0}});
    // The arms cross evenly because the setup turns differ: 185 + 75 = 260 against 175 + 105 = 280
    // at the ends, and 280 against 260 in the middle.
    AnimationWriter(d, "action7", 0.6f)  // clap
        .Turn("upper_arm_l", {{0, 75}, {0.3f, 95}, {0.6f, 75}})
        .Turn("upper_arm_r", {{0, 105}, {0.3f, 85}, {0.6f, 105}})
        .Turn("forearm_l", {{0, 45}, {0.3f, 15}, {0.6f, 45}})
        .Turn("forearm_r", {{0, 45}, {0.3f, 15}, {0.6f, 45}});
    // The turns run on past 360 instead of going back to 0, which would swing the arms backwards.
    // Each arm ends one full turn on, 0 to 360 and 180 to 540, so the clip can repeat, with the
    // arms half a turn apart.
    AnimationWriter(d, "action8", 1)  // windmill
        .Turn("upper_arm_l", {{0, 0}, {0.5f, 180}, {1, 360}})
        .Turn("upper_arm_r", {{0, 180}, {0.5f, 360}, {1, 540}})
        .Turn("torso", {{0, -5}, {0.5f, 5}, {1, -5}});
    // The hop takes only the first half of the clip, with the knees tucked at its top; after 0.4
    // he stands still until it ends.
    AnimationWriter(d, "action9", 0.8f)  // jump for joy
        .Move("root", {{0, V{0, 0}}, {0.2f, V{0, 0.18f}}, {0.4f, V{0, 0}}, {0.8f, V{0, 0}}})
        .Turn("upper_arm_l", {{0, 20}, {0.2f, 165}, {0.4f, 20}, {0.8f, 20}})
        .Turn("upper_arm_r", {{0, 10}, {0.2f, 155}, {0.4f, 10}, {0.8f, 10}})
        .Turn("thigh_l", {{0, 0}, {0.2f, 50}, {0.4f, 0}})
        .Turn("shin_l", {{0, 0}, {0.2f, -90}, {0.4f, 0}})
        .Turn("thigh_r", {{0, 0}, {0.2f, 40}, {0.4f, 0}})
        .Turn("shin_r", {{0, 0}, {0.2f, -80}, {0.4f, 0}});
    AnimationWriter(d, "sad6", 1.6f)  // hanging head
        .Turn("head", {{0, -30}, {0.8f, -35}, {1.6f, -30}})
        .Turn("torso", {{0, -15}, {0.8f, -17}, {1.6f, -15}})
        .Turn("upper_arm_l", {{0, -8}, {0.8f, -4}, {1.6f, -8}})
        .Turn("upper_arm_r", {{0, 8}, {0.8f, 4}, {1.6f, 8}})
        .Move("hip", {{0, V{0, -0.02f}}, {1.6f, V{0, -0.02f}}});
    // Only the torso moves: two quick sobs in the first half second, then a still half before the
    // clip ends. The arms and head are held by equal keys.
    AnimationWriter(d, "sad7", 1)  // crying into his hands
        .Turn("upper_arm_l", {{0, 130}, {1, 130}})
        .Turn("forearm_l", {{0, 115}, {1, 115}})
        .Turn("upper_arm_r", {{0, 125}, {1, 125}})
        .Turn("forearm_r", {{0, 120}, {1, 120}})
        .Turn("head", {{0, -22}, {1, -22}})
        .Turn("torso", {{0, -8}, {0.125f, -5}, {0.25f, -8}, {0.375f, -5}, {0.5f, -8}, {1, -8}});
}

}  // namespace

// Builds the whole skeleton from code and returns it by value. The bones must come first, as the
// skins and animations refer to them by name.
SkeletonData BuildHeroSkeleton() {
    SkeletonData d;
    // The name BuildHero gives to its SkeletonAnimation, so the two must stay the same.
    d.name = "hero";
    AddBones(d);
    AddSkins(d);
    AddAnimations(d);
    return d;
}

}  // namespace leverleap
