#include "game/tutorial/SpeechBubble.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/Player.h"

namespace leverleap {

using namespace engine;

void SpeechBubble::Place() {
    Transform* who = speaker.get();
    if (!who && Player::instance) who = &Player::instance->transform();
    auto* rect = GetComponent<RectTransform>();
    Camera* camera = Camera::main();
    Canvas* canvas = Canvas::Of(gameObject());
    if (!who || !rect || !camera || !canvas) return;
    const Vec3 head = who->position() + Vec3{headOffset.x, headOffset.y, 0};
    const Vec3 onScreen = camera->WorldToScreenPoint(head);
    const Vec2 at = canvas->ScreenToCanvas({onScreen.x, onScreen.y}) + offset;
    // By its centre from the bottom-left corner of its parent, which spans the canvas.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    const Vec2 half = rect->size() * 0.5f;
    const Vec2 room = canvas->size();
    const float lowX = half.x + margin, highX = std::max(lowX, room.x - half.x - margin);
    const float lowY = half.y + margin, highY = std::max(lowY, room.y - half.y - margin);
    rect->SetAnchoredPosition({std::clamp(at.x, lowX, highX), std::clamp(at.y, lowY, highY)});
}

// Placed as it is shown too, so that its first frame is drawn where it belongs.
void SpeechBubble::OnEnable() {
    Place();
}

void SpeechBubble::LateUpdate() {
    Place();
}

}  // namespace leverleap
