#include "game/hero/HeroPrefab.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/BoneFollower.h"
#include "game/hero/DiePlayer.h"
#include "game/hero/FallDownPlayer.h"
#include "game/hero/Player.h"
#include "game/level/GamePlayScreen.h"
#include "game/level/MapLevel.h"
#include "game/level/TriggerLever.h"
#include "game/scenes/PrefabParts.h"
#include "game/tutorial/DottedLine.h"

namespace leverleap {

using namespace engine;

namespace {

// The collider layer of the hero's limbs while he is a ragdoll.
constexpr int kRagdollLayer = 8;

// The event at the end of the landing clip: once the hero stands idle again, the flags of
// the flight are cleared (AnimationController::ResetAll).
class LandingEndEvent : public Component {
public:
    Ref<Animator> animator;
    Ref<AnimationController> anim;

    void LateUpdate() override {
        Animator* a = animator.get();
        if (!a) return;
        a->Evaluate();
        const std::string& state = a->currentState();
        if (m_last == "landing" && state.rfind("idle", 0) == 0)
            if (AnimationController* controller = anim.get()) controller->ResetAll();
        m_last = state;
    }

private:
    std::string m_last;
};

}  // namespace

AnimatorController HeroAnimatorController() {
    using P = AnimatorParameterType;
    using M = ConditionMode;
    AnimatorController c;
    c.parameters = {
        {"Velocity", P::Float},    {"isWeightCollision", P::Bool}, {"Angle", P::Int},
        {"isLanding", P::Bool},    {"isPressWeight", P::Bool},     {"WaitingTime", P::Float},
        {"afterRagDoll", P::Bool}, {"CharacterSkin", P::Int},      {"isFirstJump", P::Trigger},
        {"DieBreak", P::Bool},     {"DieLighting", P::Bool},       {"DieTrap", P::Bool},
        {"DieHead", P::Bool},      {"jumpMain", P::Bool},          {"isWalk", P::Bool},
    };
    c.states = {
        {"idle", "idle", true},
        {"idle_char1", "idle2", true},  // hero 1 looks about while he waits
        {"idle_char2", "idle3", true},  // hero 2 bounces on his toes
        {"dance", "dance", true},
        {"charging", "charging", true},
        {"jump", "jump", false},
        {"flying", "flying", true},
        {"falling", "falling", true},
        {"landing", "landing", false},
        {"walk", "walk", true},
        {"jump_main", "jump_main", false},
        {"get_up", "get_up", false},
        {"after_fall", "falling", true},
        {"after_landing", "landing", false},
        {"after_idle", "idle", true},
        {"die_break", "die_break", false},
        {"die_lighting", "die_lighting", true},
        {"die_trap", "die_trap", false},
        {"die_head", "die_head", false},
    };
    c.defaultState = "idle";
    auto& t = c.transitions;
    auto is = [](const char* p) { return AnimatorCondition{p, M::If, 0}; };
    auto isNot = [](const char* p) { return AnimatorCondition{p, M::IfNot, 0}; };
    auto at = [&](const char* from, const char* to, std::vector<AnimatorCondition> when,
                  float duration = 0.1f, float exitTime = -1) {
        t.push_back({from, to, std::move(when), exitTime, duration});
    };

    // The finishers end everything else; afterwards nothing leaves them.
    at("", "die_break", {is("DieBreak")}, 0.05f);
    at("", "die_lighting", {is("DieLighting")}, 0.05f);
    at("", "die_trap", {is("DieTrap")}, 0.05f);
    at("", "die_head", {is("DieHead")}, 0.05f);
    // The finish: he walks to the platform's middle, then leaps off to the right.
    at("", "walk", {is("isWalk"), isNot("jumpMain"), isNot("afterRagDoll")}, 0.15f);
    at("walk", "jump_main", {is("jumpMain")}, 0.1f);
    at("jump_main", "flying", {is("isWeightCollision")}, 0.1f);

    // Back on his feet after a ragdoll, whatever he was doing when the blow came; then he
    // drops to the ground.
    const std::vector<const char*> standing = {"idle",     "idle_char1", "idle_char2", "dance",
                                               "charging", "jump",       "flying",     "falling",
                                               "landing",  "walk"};
    for (const char* from : standing) at(from, "get_up", {is("afterRagDoll")}, 0.05f);
    at("get_up", "after_fall", {}, 0.2f, 1.0f);
    at("after_fall", "after_landing", {is("isLanding")}, 0.05f);
    at("after_landing", "after_idle", {}, 0.2f, 1.0f);

    // Waiting on a lever: the hero's own idle, the dance after a while, the charge.
    for (const char* idle : {"idle", "idle_char1", "idle_char2"}) {
        at(idle, "charging", {is("isPressWeight")});
        at(idle, "jump", {is("isWeightCollision")}, 0.05f);
        at(idle, "jump", {is("isFirstJump")}, 0.05f);
        at(idle, "dance", {{"WaitingTime", M::Greater, 5}}, 0.2f);
    }
    at("idle", "idle_char1", {{"CharacterSkin", M::Equals, 1}}, 0.2f);
    at("idle", "idle_char2", {{"CharacterSkin", M::Equals, 2}}, 0.2f);
    at("dance", "charging", {is("isPressWeight")});
    at("dance", "idle", {{"WaitingTime", M::Less, 5}}, 0.2f);
    at("charging", "jump", {is("isWeightCollision")}, 0.05f);

    // The flight: up, over the top, down, and the knees giving on the landing.
    at("jump", "landing", {is("isLanding")});
    at("jump", "flying", {}, 0.1f, 1.0f);
    at("flying", "landing", {is("isLanding")});
    at("flying", "falling", {{"Velocity", M::Less, 0}}, 0.25f);
    at("falling", "landing", {is("isLanding")}, 0.05f);
    at("landing", "charging", {is("isPressWeight")});
    at("landing", "idle", {}, 0.2f, 1.0f);
    return c;
}

Player& BuildHero(Scene& scene, MapLevel& map, int heroId) {
    auto& hero = scene.CreateObject("Player");
    hero.tag = tags::Player;
    hero.transform().SetPosition({kHeroStartX, kHeroStartY, 0});
    // Dressed as the chosen hero from the start, so that the animator knows his skin.
    auto& skeleton = hero.AddComponent<SkeletonAnimation>("hero", "Char" + std::to_string(heroId));
    // Over the levers and the grass: lying on the ground he is still seen.
    skeleton.sortingOrder = 4;
    skeleton.SetAnimation(0, "idle", true);
    auto& animator = hero.AddComponent<Animator>(HeroAnimatorController());
    auto& body = hero.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetGravityScale(Player::kGravityScale);
    auto& boxPlayer = hero.AddComponent<BoxCollider2D>();
    boxPlayer.SetSize({0.36f, 1.0f});
    boxPlayer.SetOffset({0, 0.53f});
    boxPlayer.SetFriction(4);
    auto& ragdoll = hero.AddComponent<SkeletonRagdoll2D>();
    // Made as the level loads, so that the blow's frame only throws it.
    ragdoll.prepareAtStart = true;
    ragdoll.gravityScale = Player::kGravityScale;
    ragdoll.colliderLayer = kRagdollLayer;
    // Thrown, his body tips a lever it falls onto at its weight end or its middle.
    ragdoll.onApplied = [](GameObject& hip) { hip.AddComponent<FallDownPlayer>(); };
    auto& diePlayer = hero.AddComponent<DiePlayer>();
    auto& player = hero.AddComponent<Player>();
    player.boxPlayer = boxPlayer;
    player.ragdoll = ragdoll;
    player.skeleton = skeleton;
    diePlayer.player = player;
    diePlayer.ragdoll = ragdoll;
    diePlayer.animPlayer = animator;
    diePlayer.posMap = map.transform();
    // Getting up, he looks for the ground under his own limbs, not on them.
    diePlayer.groundMask = kAllLayers & ~(1u << kRagdollLayer);
    auto& anim = hero.AddComponent<AnimationController>();
    anim.animator = animator;
    anim.player = player;
    auto& landingEnd = hero.AddComponent<LandingEndEvent>();
    landingEnd.animator = animator;
    landingEnd.anim = anim;
    {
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
        player.arrowHolder = holder;
        player.hintMarker = marker;
    }
    {
        auto& foot = GameObject::Create("foot", &hero.transform());
        foot.tag = tags::foot;
        foot.transform().SetLocalPosition({0, 0.04f, 0});
        auto& trigger = foot.AddComponent<BoxCollider2D>();
        trigger.SetSize({0.3f, 0.12f});
        trigger.SetTrigger(true);
        auto& leftFoot = foot.AddComponent<TriggerLever>();
        leftFoot.player = player;
        player.leftFoot = leftFoot;
        player.posFoot = foot.transform();
        player.posBody = hero.transform();
    }
    // Points on his bones for the effects that go with him; the head's is "head", where a
    // crate's blow bleeds.
    auto bonePoint = [&](const std::string& name, const std::string& bone) -> Transform& {
        auto& point = GameObject::Create(name, &hero.transform());
        auto& follower = point.AddComponent<BoneFollower>();
        follower.skeleton = skeleton;
        follower.boneName = bone;
        return point.transform();
    };
    player.boneFoot = bonePoint("footBone", "foot_l");
    player.boneBody = bonePoint("bodyBone", "torso");
    player.boneHead = bonePoint("head", "head");
    return player;
}

void BuildDottedLine(Scene& scene) {
    auto& dots = scene.CreateObject("DottedLine").AddComponent<DottedLine>();
    // Fewer than a charge draws; the rest and the end marker are made as the level loads,
    // not by the charge's first frame.
    dots.numOfTrajectoryPoints = 10;
    dots.preparedPoints = 20;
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
