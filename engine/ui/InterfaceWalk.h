#pragma once
// The one order interface objects are drawn and hit in: canvases by sorting order, then each
// canvas's objects parent first, children in sibling order. Later means on top.

#include <functional>
#include <optional>

#include "engine/render/Rect.h"

namespace engine {

class GameObject;

struct InterfaceNode {
    GameObject* object = nullptr;
    /// The object's rect on the screen in pixels (its parent's when it has no RectTransform).
    Rect screenRect;
    /// What its scroll views above leave visible; nullopt when nothing clips it.
    std::optional<Rect> clip;
    /// Screen pixels per canvas unit.
    float scale = 1;
};

/// Visits every object active in the hierarchy under every enabled canvas, in drawing order.
void WalkInterface(const std::function<void(const InterfaceNode&)>& visit);

}  // namespace engine
