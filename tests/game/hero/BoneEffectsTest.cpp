// The effects of a blow that go with the hero's body: the blood of a landing on a lever's
// near edge, of a hit on a lever's side, and the lightning, each hung on one of his bones.

#include <functional>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/ParticleController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

// Strikes the hero with one blow per case and checks that its effect is hung on the right bone and
// travels with it. The cases are built before any level is loaded, so each holds functions rather
// than pointers: the test calls blow, effect and bone in that order, once the hero exists. The
// landing and the side hit call his handlers directly instead of waiting for the physics to bring
// the contact about.
struct BoneCase {
    const char* name;
    /// The blow, the hero standing on the first lever of level 2.
    std::function<void()> blow;
    std::function<engine::GameObject*()> effect;
    std::function<engine::Transform*()> bone;
    float scale;
};

// GoogleTest picks this up to print a case by its name; without it a failure would show the case
// as raw bytes.
void PrintTo(const BoneCase& c, std::ostream* out) {
    *out << c.name;
}

ParticleController& Effects() {
    return *Player::instance->particle;
}

float HalfWidth(engine::GameObject& part) {
    return part.GetComponent<engine::SpriteRenderer>()->bounds().size.x / 2;
}

// The landing part of the second lever of level 2.
engine::GameObject& NextLand() {
    // Units count from 0, so LeverUnit1 is the second. Level 2 must be loaded by now, as the
    // result is dereferenced.
    return *engine::GameObject::Find("Map/Level2/LeverUnit1/Lever/Land");
}

class BoneEffects : public GamePlayTest, public ::testing::WithParamInterface<BoneCase> {};

TEST_P(BoneEffects, HangOnTheirBoneAndGoWhereItGoes) {
    const BoneCase& c = GetParam();
    PastTheTutorial();
    LoadLevel();
    c.blow();
    engine::GameObject* effect = c.effect();
    engine::Transform* bone = c.bone();
    ASSERT_TRUE(effect && bone);
    EXPECT_EQ(effect->transform().parent(), bone);
    EXPECT_NEAR(effect->transform().localScale().x, c.scale, 1e-5f);
    Step();
    const Vec3 offset = effect->transform().position() - bone->position();
    const Vec3 boneFrom = bone->position();
    StepSeconds(0.6);
    const Vec3 moved = bone->position() - boneFrom;
    // A body that stayed put would keep the offset by itself, so the bone has to have moved for
    // the next check to mean anything.
    EXPECT_GT(moved.magnitude(), 0.3f) << "the thrown body carries the bone away";
    EXPECT_LT((effect->transform().position() - bone->position() - offset).magnitude(), 1e-3f)
        << "the effect goes with it";
}

INSTANTIATE_TEST_SUITE_P(
    Blows, BoneEffects,
    ::testing::Values(
        BoneCase{"NearEdgeLanding",
                 [] {
                     engine::GameObject& part = NextLand();
                     Player& hero = *Player::instance;
                     const float left = part.transform().position().x - HalfWidth(part);
                     // Just 0.02 inside the left edge: a part centred at 10 and 2 wide has its
                     // edge at 9, so he is put at 9.02.
                     hero.rb->SetPosition({left + 0.02f, hero.rb->position().y});
                     hero.leftFoot->OnTriggerEnter2D(*part.GetComponent<engine::BoxCollider2D>());
                 },
                 [] { return Effects().blood_impactLever.get(); },
                 [] { return Player::instance->boneFoot.get(); }, 0.4f},
        BoneCase{"SideOfALever",
                 [] {
                     engine::GameObject& part = NextLand();
                     Player& hero = *Player::instance;
                     const float left = part.transform().position().x - HalfWidth(part);
                     // 0.2 outside the edge and half a unit below the part's centre, so he is
                     // beside it, not on it. The blood is the same as for the landing; what
                     // differs is the bone, body in place of foot.
                     hero.rb->SetPosition({left - 0.2f, part.transform().position().y - 0.5f});
                     engine::Collision2D hit(*part.GetComponent<engine::BoxCollider2D>(),
                                             *hero.boxPlayer, {}, {3, 0});
                     hero.OnCollisionEnter2D(hit);
                 },
                 [] { return Effects().blood_impactLever.get(); },
                 [] { return Player::instance->boneBody.get(); }, 0.4f},
        BoneCase{"Lightning", [] { Player::instance->applySetLighting(); },
                 [] { return Effects().ariLighting.get(); },
                 [] { return Player::instance->boneHead.get(); }, 1.0f}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace leverleap::testing
