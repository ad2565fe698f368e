/*
 * Assembles the hero as one object tree and connects its components to each other, then sets up
 * the flight preview separately. BuildHero adds the components first and fills in their references
 * afterwards, because Player and DiePlayer both point at the skeleton and ragdoll made earlier.
 * The Player it returns is still incomplete: BuildGamePlayScreen sets its howToDie after this
 * call.
 */
#include "game/scenes/HeroPrefab.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/DiePlayer.h"
#include "game/gameplay/DottedLine.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/TriggerLever.h"
#include "game/scenes/GamePlayScreen.h"
#include "game/scenes/PrefabParts.h"
#include "game/world/MapLevel.h"

namespace leverleap {

using namespace engine;

Player& BuildHero(Scene& scene, MapLevel& map) {
    auto& hero = scene.CreateObject("Player");
    hero.tag = "Player";
    hero.transform().SetPosition({kHeroStartX, kHeroStartY, 0});
    auto& skeleton = hero.AddComponent<SkeletonAnimation>("hero", "Char20");
    skeleton.SetAnimation(0, "idle", true);
    auto& body = hero.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    // Body and ragdoll take the same gravity scale, so the hero falls at one rate whichever of
    // them is moving him.
    body.SetGravityScale(Player::kGravityScale);
    auto& boxPlayer = hero.AddComponent<BoxCollider2D>();
    boxPlayer.SetSize({0.36f, 1.0f});
    // With a height of 1.0 centred at 0.53, the box runs from 0.03 to 1.03 above the hero's
    // origin.
    boxPlayer.SetOffset({0, 0.53f});
    boxPlayer.SetFriction(4);
    auto& ragdoll = hero.AddComponent<SkeletonRagdoll2D>();
    ragdoll.gravityScale = Player::kGravityScale;
    auto& diePlayer = hero.AddComponent<DiePlayer>();
    auto& player = hero.AddComponent<Player>();
    player.boxPlayer = boxPlayer;
    player.ragdoll = ragdoll;
    player.skeleton = skeleton;
    diePlayer.player = player;
    diePlayer.ragdoll = ragdoll;
    diePlayer.animPlayer = skeleton;
    diePlayer.posMap = map.gameObject();
    {
        // The holder is created before the foot and the marker before the shaft, which gives the
        // child order the header describes.
        auto& holder = GameObject::Create("ArrowHolder", &hero.transform());
        holder.transform().SetLocalPosition({0.05f, 0.6f, 0});
        auto& arrow = GameObject::Create("arrow", &holder.transform());
        auto& marker = GameObject::Create("HintMarker", &arrow.transform());
        marker.transform().SetLocalPosition({1.25f, 0, 0});
        Draw(marker, Sprite::Circle("hint", 0.16f), {1, 0.85f, 0.2f, 1}, 7);
        auto& shaft = GameObject::Create("Shaft", &arrow.transform());
        Draw(shaft,
             Sprite::Polygon("arrow", {{0.3f, -0.04f},
                                       {0.95f, -0.04f},
                                       {0.95f, -0.12f},
                                       {1.15f, 0},
                                       {0.95f, 0.12f},
                                       {0.95f, 0.04f},
                                       {0.3f, 0.04f}}),
             {1, 1, 1, 0.95f}, 6);
        player.arrow = arrow;
    }
    {
        auto& foot = GameObject::Create("foot", &hero.transform());
        foot.tag = "foot";
        foot.transform().SetLocalPosition({0, 0.04f, 0});
        // Spans -0.02 to 0.10 in the hero's space, so it reaches 0.05 below the body box and
        // touches ground or lever first. At 0.3 wide against 0.36, it stays inside the body's
        // sides. As a trigger it reports overlaps without pushing anything.
        auto& trigger = foot.AddComponent<BoxCollider2D>();
        trigger.SetSize({0.3f, 0.12f});
        trigger.SetTrigger(true);
        auto& leftFoot = foot.AddComponent<TriggerLever>();
        leftFoot.player = player;
        player.leftFoot = leftFoot;
        player.posFoot = foot.transform();
        player.posBody = hero.transform();
    }
    return player;
}

void BuildDottedLine(Scene& scene) {
    auto& dots = scene.CreateObject("DottedLine").AddComponent<DottedLine>();
    // Both templates are functions that make a new object under the given parent on each call, so
    // they capture nothing and stay valid after this function returns.
    dots.BallPrefb = [](Transform& parent) -> GameObject& {
        auto& dot = GameObject::Create("Dot", &parent);
        Draw(dot, Sprite::Circle("dot", 0.09f), {1, 1, 1, 0.9f}, 8);
        return dot;
    };
    dots.hintTemplate = [](Transform& parent) -> GameObject& {
        auto& end = GameObject::Create("DotEnd", &parent);
        Draw(end, Sprite::Circle("dot end", 0.18f), {1, 0.85f, 0.2f, 1}, 8);
        return end;
    };
}

}  // namespace leverleap
