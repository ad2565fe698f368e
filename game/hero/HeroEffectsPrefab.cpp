/*
 * Hangs the hero's particle and sprite effects under one "Effects" child, so that they travel with
 * him, and stores the effect objects in the ParticleController it adds to him. Effect makes an
 * inactive object at an offset, Emitter gives it a seeded particle system with a shared sorting
 * order, and Blood joins the two into a splash; the blocks of BuildHeroEffects then set the
 * numbers. Player and controller are linked both ways here. Once built, an effect shows only when
 * its object is made active.
 */
#include "game/hero/HeroEffectsPrefab.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ParticleController.h"
#include "game/hero/Player.h"
#include "game/scenes/PrefabParts.h"
#include "game/world/CameraZoom.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kBlood{0.74f, 0.04f, 0.08f, 1};
// Alpha 0 lets a drop fade away as it darkens, so it does not vanish abruptly at the end of its
// life.
constexpr Color kBloodDry{0.42f, 0.02f, 0.05f, 0};

GameObject& Effect(Transform& parent, const std::string& name, Vec2 at) {
    GameObject& effect = GameObject::Create(name, &parent);
    effect.transform().SetLocalPosition({at.x, at.y, 0});
    effect.SetActive(false);
    return effect;
}

ParticleSystem& Emitter(GameObject& effect, uint32_t seed) {
    auto& system = effect.AddComponent<ParticleSystem>();
    // The seeds passed in below all differ, so that two emitters do not repeat the same random
    // sequence.
    system.seed = seed;
    // A default that callers may override afterwards, as the trail, the sparks and the stone's
    // motes do.
    system.sortingOrder = 6;
    return system;
}

// A splash of blood thrown along a direction, falling under gravity.
GameObject& Blood(Transform& parent, const std::string& name, Vec2 at, int count, float direction,
                  float spread, float speed, uint32_t seed) {
    GameObject& effect = Effect(parent, name, at);
    ParticleSystem& drops = Emitter(effect, seed);
    // With no steady rate, the drops come from the burst alone and leave together.
    drops.rate = 0;
    drops.burst = count;
    drops.direction = direction;
    drops.spreadDegrees = spread;
    drops.speed = speed;
    // The variation grows with the speed: 3.2 gives 1.44 and 4.5 gives 2.025, so slow and fast
    // splashes look equally ragged.
    drops.speedSpread = speed * 0.45f;
    drops.gravity = {0, -9};
    drops.lifetime = 0.75f;
    drops.lifetimeSpread = 0.25f;
    drops.startColor = kBlood;
    drops.endColor = kBloodDry;
    drops.startSize = 0.11f;
    drops.endSize = 0.06f;
    drops.shapeBox = {0.12f, 0.12f};
    return effect;
}

// A jagged bolt from high above down to the point of the effect.
std::vector<Vec2> BoltPath() {
    // Listed from the bottom up. The lowest point is 0.5 above the effect's origin, the same
    // height at which the flash is centred.
    return {{0, 0.5f},     {0.25f, 1.4f}, {-0.1f, 2.2f}, {0.35f, 3.1f},
            {0.05f, 4.0f}, {0.45f, 5.0f}, {0.1f, 6.0f},  {0.4f, 7.2f}};
}

}  // namespace

ParticleController& BuildHeroEffects(Player& player) {
    GameObject& hero = player.gameObject();
    auto& particle = hero.AddComponent<ParticleController>();
    particle.player = player;
    player.particle = particle;
    // Without a main camera, or without a CameraZoom on it, the hero's cam is left as it was.
    if (Camera* camera = Camera::main())
        if (auto* zoom = camera->GetComponent<CameraZoom>()) player.cam = *zoom;
    Transform& effects = GameObject::Create("Effects", &hero.transform()).transform();

    // Trail: soft puffs left where he flew.
    {
        GameObject& trail = Effect(effects, "trail", {0, 0.55f});
        ParticleSystem& puffs = Emitter(trail, 3);
        // At 70 puffs a second, each living about 0.45 s, some 31 are alive at once; raising
        // either number thickens the trail and adds to what is drawn.
        puffs.rate = 70;
        puffs.lifetime = 0.45f;
        puffs.lifetimeSpread = 0.1f;
        puffs.speed = 0.15f;
        puffs.spreadDegrees = 180;
        puffs.shapeBox = {0.1f, 0.1f};
        puffs.startColor = {1, 1, 1, 0.75f};
        puffs.endColor = {0.6f, 0.85f, 1, 0};
        puffs.startSize = 0.24f;
        puffs.endSize = 0.04f;
        // Behind the other effects here, whose orders run from 2 to 8.
        puffs.sortingOrder = -1;
        particle.trail = trail;
    }
    // Landing dust: puffs rolling out from his feet and growing as they fade.
    {
        GameObject& jump = Effect(effects, "jump", {0, 0.04f});
        ParticleSystem& dust = Emitter(jump, 5);
        dust.rate = 0;
        dust.burst = 16;
        dust.direction = 90;
        dust.spreadDegrees = 80;
        dust.speed = 1.1f;
        dust.gravity = {0, -1.5f};
        dust.drag = 0.15f;
        dust.lifetime = 0.55f;
        dust.shapeBox = {0.3f, 0.02f};
        dust.startColor = {0.88f, 0.8f, 0.64f, 0.85f};
        dust.endColor = {0.9f, 0.85f, 0.75f, 0};
        dust.startSize = 0.1f;
        dust.endSize = 0.32f;
        particle.jump = jump;
    }
    // Blood, one splash per kind of blow.
    particle.blood_impact = Blood(effects, "blood_impact", {0, 0.6f}, 36, 90, 180, 3.2f, 13);
    particle.blood_LeverDie = Blood(effects, "blood_LeverDie", {0, 0.1f}, 28, 90, 55, 3.0f, 17);
    particle.blood_top = Blood(effects, "blood_top", {0, 0.05f}, 20, 90, 40, 2.6f, 19);
    particle.blood_impactLever =
        Blood(effects, "blood_impactLever", {0, 0.3f}, 22, 150, 35, 2.8f, 23);
    {
        GameObject& trap = Blood(effects, "blood_trap", {0, 0.1f}, 30, 90, 70, 2.8f, 29);
        // A trap keeps bleeding until the death sequence ends.
        ParticleSystem& drip = Emitter(trap, 31);
        drip.rate = 12;
        drip.direction = 90;
        drip.spreadDegrees = 60;
        drip.speed = 1.2f;
        drip.gravity = {0, -9};
        drip.lifetime = 0.6f;
        drip.startColor = kBlood;
        drip.endColor = kBloodDry;
        drip.startSize = 0.08f;
        drip.endSize = 0.05f;
        particle.blood_trap = trap;
    }
    particle.blood_head = Blood(effects, "blood_head", {0, 1.05f}, 30, 90, 120, 3.0f, 37);
    // The car's splash and the left one are near mirror images: 25 and 155 degrees lie equally far
    // from the vertical, and they start at x 0.1 and -0.1.
    particle.blood_car = Blood(effects, "blood_car", {0.1f, 0.6f}, 40, 25, 35, 4.5f, 41);
    particle.blood_left = Blood(effects, "blood_left", {-0.1f, 0.5f}, 24, 155, 30, 3.5f, 43);
    // The second car splash starts at the hero's origin.
    particle.carSplashPoint = hero.transform();

    // Lightning: the bolt with its halo, and sparks where it strikes.
    {
        GameObject& bolt = Effect(effects, "lighting", {0, 0});
        // Halo and core are drawn along the same path, so the wide pale line stays centred on the
        // thin bright one. The orders put the flash at 6, the halo at 7 and the core at 8.
        Draw(bolt, Sprite::Polyline("bolt halo", BoltPath(), 0.32f), {0.75f, 0.85f, 1, 0.35f}, 7);
        GameObject& core = GameObject::Create("Core", &bolt.transform());
        Draw(core, Sprite::Polyline("bolt", BoltPath(), 0.09f), {1, 1, 0.85f, 1}, 8);
        GameObject& flash = GameObject::Create("Flash", &bolt.transform());
        flash.transform().SetLocalPosition({0, 0.5f, 0});
        Draw(flash, Sprite::Circle("bolt flash", 1.1f), {0.85f, 0.9f, 1, 0.3f}, 6);
        ParticleSystem& sparks = Emitter(bolt, 47);
        sparks.rate = 25;
        sparks.burst = 20;
        sparks.direction = 90;
        sparks.spreadDegrees = 75;
        sparks.speed = 3;
        sparks.gravity = {0, -6};
        sparks.lifetime = 0.4f;
        sparks.startColor = {1, 1, 0.75f, 1};
        sparks.endColor = {0.55f, 0.75f, 1, 0};
        sparks.startSize = 0.09f;
        sparks.endSize = 0.02f;
        // The emitter's default of 6 would put the sparks behind the halo.
        sparks.sortingOrder = 8;
        particle.lighting = bolt;
        // Both fields refer to one object, so switching it through either is seen through the
        // other.
        particle.ariLighting = bolt;
    }
    // The stone's light and glow, hung on a stone by AttachStoneLight.
    {
        GameObject& glow = Effect(effects, "glowStone", {0, 0});
        Draw(glow, Sprite::Circle("stone glow", 1.5f), {1, 0.88f, 0.5f, 0.3f}, 2);
        GameObject& inner = GameObject::Create("Inner", &glow.transform());
        // Where the two discs overlap, their alphas of 0.3 and 0.35 blend to 1 - 0.7 * 0.65 =
        // 0.545, which makes the glow denser towards its middle.
        Draw(inner, Sprite::Circle("stone glow inner", 0.95f), {1, 0.93f, 0.65f, 0.35f}, 2);
        particle.glowStone = glow;
        // Kept as an object apart from the glow, with its own field, so the motes can be hung and
        // switched independently.
        GameObject& light = Effect(effects, "lightingStone", {0, 0});
        ParticleSystem& motes = Emitter(light, 53);
        motes.rate = 14;
        // The burst of 6 makes motes visible at once; the rate alone needs nearly a second to
        // build up to its 14 * 0.9, or about 13.
        motes.burst = 6;
        motes.direction = 90;
        motes.spreadDegrees = 180;
        motes.speed = 0.4f;
        motes.shapeBox = {0.9f, 0.9f};
        motes.lifetime = 0.9f;
        motes.startColor = {1, 0.95f, 0.7f, 0.95f};
        motes.endColor = {1, 0.8f, 0.4f, 0};
        motes.startSize = 0.1f;
        motes.endSize = 0.02f;
        motes.sortingOrder = 7;
        particle.lightingStone = light;
    }
    return particle;
}

}  // namespace leverleap
