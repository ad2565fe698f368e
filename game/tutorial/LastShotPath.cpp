#include "game/tutorial/LastShotPath.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Required.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/profile/GameDataController.h"
#include "game/world/RagdollFraming.h"

namespace leverleap {

using namespace engine;

namespace {

// One sample every 0.045 s, as the aiming dots are spaced; at most four seconds of flight.
constexpr float kStep = 0.045f;
constexpr float kLongest = 4;
constexpr Color kDot{1, 1, 1, 0.3f};
constexpr Color kCross{0.85f, 0.15f, 0.15f, 0.55f};
// Over the sky (-30 … -17) and the hills, under the ground, the levers and the hero.
constexpr int kOrder = -16;

int Wave() {
    GameDataController* store = GameDataController::dataController.get();
    return store ? store->GetWave() : 0;
}

}  // namespace

void LastShotPath::Awake() {
    instance = this;
}

void LastShotPath::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LastShotPath::Launched(float fromLever) {
    Hide();
    m_recording = true;
    m_sinceSample = kStep;
    m_flight = 0;
    m_current = {Wave(), fromLever, {}};
}

void LastShotPath::Landed() {
    m_recording = false;
    last.reset();
}

void LastShotPath::Died() {
    if (!m_recording) return;
    m_recording = false;
    Vec2 at;
    if (RagdollFraming::HeroPoint(at)) m_current.path.push_back(at);
    if (m_current.path.size() >= 2) last = m_current;
}

void LastShotPath::LateUpdate() {
    Game* game = Required<Game>(*this);
    Player* hero = Required<Player>(*this);
    if (!game || !hero) return;
    // The blow that ends the attempt ends the path: the ragdoll's fall is no part of it.
    if (m_recording && (hero->stopCamera || hero->check || hero->isDie)) Died();
    if (m_recording) {
        m_sinceSample += Time::deltaTime;
        m_flight += Time::deltaTime;
        if (m_flight > kLongest) {
            m_recording = false;
        } else if (m_sinceSample >= kStep) {
            m_sinceSample = 0;
            Vec2 at;
            if (RagdollFraming::HeroPoint(at)) m_current.path.push_back(at);
        }
    }
    // Shown when he aims again from the lever the failed shot left.
    if (!game->isAllowInitWeight) {
        m_shownThisAim = false;
        return;
    }
    if (m_shownThisAim || !last || last->wave != Wave() || !hero->leverOnPlayer) return;
    if (std::fabs(hero->leverOnPlayer->position().x - last->fromLever) > 0.05f) return;
    m_shownThisAim = true;
    Show(*last);
}

void LastShotPath::Show(const Shot& shot) {
    Hide();
    if (shot.path.empty()) return;
    // The dots and the cross of an earlier showing wait hidden and are shown again, so that
    // neither the showing nor the launch that hides it makes or removes objects.
    std::erase_if(m_dots, [](const Ref<GameObject>& dot) { return !dot; });
    std::erase_if(m_cross, [](const Ref<GameObject>& bar) { return !bar; });
    const size_t dots = shot.path.size() - 1;
    if (dots > m_dots.size() || m_cross.size() != 2) {
        // The cross is drawn over every dot (equal orders draw in the order made): the new
        // dots are made before it, so it is made again after them.
        for (auto& bar : m_cross)
            if (bar) Destroy(*bar);
        m_cross.clear();
        while (m_dots.size() < dots) {
            GameObject& dot = GameObject::Create("LastShotDot", &transform());
            auto& sprite = dot.AddComponent<SpriteRenderer>();
            sprite.sprite = Sprite::Circle("last shot dot", 0.11f);
            sprite.color = kDot;
            sprite.sortingOrder = kOrder;
            m_dots.emplace_back(dot);
        }
        for (float degrees : {45.0f, -45.0f}) {
            GameObject& bar = GameObject::Create("LastShotEnd", &transform());
            bar.transform().SetLocalEulerAngles({0, 0, degrees});
            auto& sprite = bar.AddComponent<SpriteRenderer>();
            sprite.sprite = Sprite::Rectangle("last shot end", {0.4f, 0.08f});
            sprite.color = kCross;
            sprite.sortingOrder = kOrder;
            m_cross.emplace_back(bar);
        }
    }
    for (size_t i = 0; i < dots; ++i) {
        GameObject& dot = *m_dots[i];
        dot.transform().SetPosition({shot.path[i].x, shot.path[i].y, 0});
        dot.SetActive(true);
        shown.emplace_back(dot);
    }
    const Vec2 end = shot.path.back();
    for (auto& bar : m_cross) {
        bar->transform().SetPosition({end.x, end.y + 0.1f, 0});
        bar->SetActive(true);
        shown.emplace_back(bar);
    }
}

void LastShotPath::Hide() {
    for (auto& object : shown)
        if (object) object->SetActive(false);
    shown.clear();
}

}  // namespace leverleap
