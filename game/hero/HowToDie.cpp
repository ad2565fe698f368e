/*
 * Places the props of the staged deaths around the hero and sets them moving. A prop is put at an
 * offset from his position and activated, and from there a tween, a rigid body or a routine
 * carries it on, so the calls return before the motion ends. The stone is held kinematic from
 * Start until MoveStone frees it. A prop that was not set makes its call do nothing.
 */
#include "game/hero/HowToDie.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/core/Required.h"
#include "game/effects/ParticleController.h"
#include "game/hero/Player.h"

namespace leverleap {

using namespace engine;

void HowToDie::Start() {
    if (stone)
        if (auto* body = stone->GetComponent<Rigidbody2D>())
            body->SetBodyType(RigidbodyType2D::Kinematic);
}

Vec2 HowToDie::StoneVelocity(Vec2 stonePosition, Vec2 posPlayer, float heigh, float g) {
    const Vec2 target{posPlayer.x + 1, posPlayer.y + 1};
    const Vec2 v = target - stonePosition;
    const float d = v.magnitude();
    if (d <= 0) return {};
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float alpha = std::acos(std::fmax(-1.0f, std::fmin(1.0f, heigh / d)));
    const float s = std::sqrt(2 * g * d);
    return {s * std::sin(alpha), -s * std::cos(alpha)};
}

void HowToDie::MoveStone(Vec3 posPlayer) {
    if (!stone) return;
    stone->transform().SetPosition({posPlayer.x + kStoneOffset.x, posPlayer.y + kStoneOffset.y, 0});
    // It falls lit, so that it is seen coming; the blow puts the light out.
    if (Player* hero = Required<Player>(*this))
        if (ParticleController* effects = hero->particle.get())
            effects->AttachStoneLight(stone->transform());
    stone->SetActive(true);
    const Vec3 at = stone->transform().position();
    Log::Debug("Vector2 (" + std::to_string(at.x - posPlayer.x) + ", " +
               std::to_string(at.y - posPlayer.y) + ")");
    // The aim point lies 1 above posPlayer, so an offset of 5.5 leaves a drop of 4.5.
    heighStone = at.y - posPlayer.y - 1;
    if (top) top->SetTrigger(true);
    auto* body = stone->GetComponent<Rigidbody2D>();
    if (!body) return;
    body->SetPosition(at.xy());
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetVelocity(StoneVelocity(at.xy(), posPlayer.xy(), heighStone, Physics2D::gravity3D));
    // A tumbling stone reads as thrown, not dropped.
    body->SetAngularVelocity(-360);
}

void HowToDie::MoveCar(Vec3 posPlayer) {
    if (!objCar) return;
    Transform& car = objCar->transform();
    car.SetPosition({posPlayer.x - 5, car.position().y, car.position().z});
    objCar->SetActive(true);
    if (auto* skeleton = objCar->GetComponent<SkeletonAnimation>())
        skeleton->SetAnimation(0, "run", true);
    // Covers 3 units in 0.63 s, about 4.8 units a second, unless the hero's collision with the car
    // kills the tween first.
    tween::MoveX(car, posPlayer.x - 2, 0.63f).SetEase(tween::Ease::Linear);
}

void HowToDie::AvtiveFaleLeverOnDie() {
    if (posMap) posMap->gameObject().SetActive(false);
}

void HowToDie::StrikeLightning(Transform& target) {
    StartRoutine(Bolts(target));
}

// The routine outlives the call that started it, so target is held as a Ref and tested again
// before each strike. Seven strikes of 0.12 s and 1.4 s of gaps make about 2.24 s, plus what the
// waits lose to whole frames.
Routine HowToDie::Bolts(Ref<Transform> target) {
    if (!lightning || !target) co_return;
    if (stormSky) {
        const Vec3 sky = stormSky->transform().position();
        stormSky->transform().SetPosition({target->position().x, sky.y, sky.z});
        stormSky->SetActive(true);
    }
    // Irregular gaps, so the storm does not tick like a clock.
    const float gaps[] = {0.0f, 0.2f, 0.26f, 0.16f, 0.3f, 0.22f, 0.26f};
    for (float gap : gaps) {
        if (gap > 0) co_await WaitForSeconds(gap);
        if (!target || !lightning) co_return;
        const Vec3 at = target->position();
        lightning->transform().SetPosition({at.x, at.y + 0.9f, 0});
        lightning->SetActive(true);
        const int count = static_cast<int>(bolts.size());
        const int pick = count > 0 ? Random::Range(0, count) : 0;
        for (int i = 0; i < count; ++i)
            if (GameObject* bolt = bolts[static_cast<size_t>(i)].get()) bolt->SetActive(i == pick);
        co_await WaitForSeconds(0.12f);
        if (!lightning) co_return;
        lightning->SetActive(false);
    }
}

void HowToDie::SnapGroundTrap(Vec3 posPlayer) {
    if (!groundTrap) return;
    groundTrap->transform().SetPosition({posPlayer.x, posPlayer.y, 0});
    groundTrap->SetActive(true);
    // The jaws lie open on the ground and close round his shins.
    const struct {
        const char* name;
        float open;
    } jaws[] = {{"JawLeft", 75}, {"JawRight", -75}};
    for (const auto& jaw : jaws)
        if (Transform* t = groundTrap->transform().Find(jaw.name)) {
            t->SetLocalEulerAngles({0, 0, jaw.open});
            tween::Rotate(*t, {0, 0, 0}, 0.08f).SetEase(tween::Ease::Linear);
        }
}

void HowToDie::DropHeadTrap(Vec3 posPlayer) {
    if (!headTrap) return;
    headTrap->transform().SetPosition({posPlayer.x, posPlayer.y + 4.5f, 0});
    headTrap->SetActive(true);
    // InCirc starts slowly and ends fast, so the 3.7 units read as a fall.
    tween::MoveY(headTrap->transform(), posPlayer.y + 0.8f, 0.4f).SetEase(tween::Ease::InCirc);
}

}  // namespace leverleap
