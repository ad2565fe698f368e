#include "game/level/Weight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Tags.h"
#include "game/level/Lever.h"

namespace leverleap {

float Weight::HangHeight(float y) const {
    // Half the weight's height: its top is a quarter unit above its centre. It always falls
    // at least a little way.
    constexpr float kHalf = 0.25f, kLowest = 1.2f;
    return std::max(kLowest, std::min(distance, topLimit - kHalf - y));
}

void Weight::ResetPosWeigh(engine::Vec2 pos) {
    gameObject().SetActive(true);
    if (hook) {
        engine::tween::Kill(*hook);
        hook->SetParent(&transform(), false);
        hook->SetLocalPosition({0.01f, 1.723f, 0});
        hook->gameObject().SetActive(true);
    }
    transform().SetEulerAngles({0, 0, 0});
    if (dropMark) dropMark->SetPosition({pos.x, pos.y, dropMark->position().z});
    const engine::Vec2 hangAt{pos.x, pos.y + HangHeight(pos.y)};
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // The body kept its fall speed while hidden; a hanging weight is at rest.
        body->SetPosition(hangAt);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    } else {
        transform().SetPosition({hangAt.x, hangAt.y, 0});
    }
}

void Weight::DoMoveUpHook() {
    if (!hook) return;
    hook->SetParent(nullptr, true);
    engine::tween::MoveY(*hook, hook->position().y + 7, 0.5f).SetEase(engine::tween::Ease::InBack);
}

void Weight::LeaveRestingOn(engine::GameObject& part) {
    // The weight itself hides at the strike; what the player sees is its image resting on
    // the lever's end and tipping with it, then fading.
    auto* look = GetComponent<engine::SpriteRenderer>();
    if (!look) return;
    engine::GameObject& rest = engine::GameObject::Create("RestingWeight", &part.transform());
    rest.transform().SetPosition(transform().position());
    rest.transform().SetParent(&part.transform(), true);
    auto& image = rest.AddComponent<engine::SpriteRenderer>();
    image.sprite = look->sprite;
    image.color = look->color;
    image.sortingOrder = look->sortingOrder;
    engine::Ref<engine::GameObject> self = rest;
    engine::tween::Fade(image, image.color, 0, 0.4f).SetDelay(1.2f).OnComplete([self] {
        if (self) engine::Destroy(*self);
    });
}

void Weight::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& part = other.gameObject();
    if (!part.CompareTag(tags::LeverDie)) return;
    if (hook) engine::tween::Kill(*hook);
    EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerJumpOutLever0);
    if (engine::Transform* parent = part.transform().parent())
        if (Lever* lever = parent->gameObject().GetComponent<Lever>()) lever->LeverRotateRight();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
    LeaveRestingOn(part);
    gameObject().SetActive(false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectWeight();
}

}  // namespace leverleap
