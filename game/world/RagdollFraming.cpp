#include "game/world/RagdollFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Required.h"
#include "game/hero/Player.h"
#include "game/world/BackGroundMove.h"

namespace leverleap {

using namespace engine;

bool RagdollFraming::HeroPoint(Vec2& point) {
    // A static read with no owner to name: its callers (the framing below, the last shot's
    // path) have asked for the hero with Required already.
    Player* hero = Player::instance.get();
    if (!hero) return false;
    if (hero->ragdoll && hero->ragdoll->applied)
        if (Rigidbody2D* root = hero->ragdoll->RootRigidbody()) {
            point = root->position();
            return true;
        }
    point = hero->transform().position().xy();
    return true;
}

Vec2 RagdollFraming::ThrowInView(Vec2 from, Vec2 velocity) {
    Camera* camera = Camera::main();
    if (!camera) return velocity;
    const Vec3 c = camera->transform().position();
    const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
    const float g = std::fabs(Physics2D::gravity.y) * Player::kGravityScale;
    // Up: the peak v^2 / 2g under the view's top, less his height.
    const float rise = std::max(0.3f, c.y + halfH - 1.0f - from.y);
    if (velocity.y > 0) velocity.y = std::min(velocity.y, std::sqrt(2 * g * rise));
    // Across: within the view's side over the time to fall back to where he was.
    const float airborne = std::max(0.3f, 2 * std::max(velocity.y, 0.0f) / g);
    const float room =
        velocity.x >= 0 ? c.x + halfW - 0.8f - from.x : from.x - (c.x - halfW + 0.8f);
    const float most = std::max(0.5f, room) / airborne;
    if (std::fabs(velocity.x) > most) velocity.x = velocity.x >= 0 ? most : -most;
    return velocity;
}

void RagdollFraming::LateUpdate() {
    Player* hero = Required<Player>(*this);
    Camera* camera = GetComponent<Camera>();
    if (!hero || !hero->stopCamera || !camera || Time::deltaTime <= 0) return;
    Vec2 point;
    if (!HeroPoint(point)) return;
    const float half = camera->orthographicSize * camera->aspect();
    const float x = transform().position().x;
    const float inner = std::max(0.0f, half - margin);
    float wanted = x;
    if (point.x < x - inner) wanted = point.x + inner;
    if (point.x > x + inner) wanted = point.x - inner;
    if (wanted == x) return;
    const float step = (wanted - x) * (1 - std::exp(-sharpness * Time::deltaTime));
    const Vec3 at = transform().position();
    transform().SetPosition({at.x + step, at.y, at.z});
    // The sky, the sun and the clouds travel exactly with the camera.
    if (BackGroundMove* move = Required<BackGroundMove>(*this))
        if (move->staticLayer) {
            Transform& sky = move->staticLayer->transform();
            const Vec3 s = sky.position();
            sky.SetPosition({s.x + step, s.y, s.z});
        }
}

}  // namespace leverleap
