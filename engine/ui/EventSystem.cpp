#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
struct PressState {
    Ref<Button> button;
    Ref<ScrollRect> scroll;
    Vec2 pressedAt;
    bool dragging = false;
    bool clickable = false;
    bool active = false;
};
PressState s_press;

template <class T>
T* NearestAbove(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>(); found && found->isActiveAndEnabled())
            return found;
    return nullptr;
}

GameObject* TopAt(Vec2 point) {
    auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void Press(Vec2 at) {
    GameObject* top = TopAt(at);
    Button* button = NearestAbove<Button>(top);
    s_press = {};
    s_press.active = true;
    s_press.pressedAt = at;
    s_press.button = button;
    s_press.scroll = NearestAbove<ScrollRect>(top);
    s_press.clickable = button != nullptr;
    EventSystem::currentSelected = button && button->interactable ? &button->gameObject() : nullptr;
    if (button) button->PointerDown();
}

void Hold(Vec2 at) {
    ScrollRect* scroll = s_press.scroll.get();
    if (!scroll) return;
    if (!s_press.dragging && (at - s_press.pressedAt).magnitude() >= EventSystem::kDragThreshold) {
        s_press.dragging = true;
        s_press.clickable = false;  // a drag is not a click on what it started on
        scroll->BeginDrag(s_press.pressedAt);
    }
    if (s_press.dragging) scroll->Drag(at);
}

void Release(Vec2 at) {
    if (!s_press.active) return;
    if (Button* button = s_press.button.get()) {
        bool over = NearestAbove<Button>(TopAt(at)) == button;
        button->PointerUp(s_press.clickable && over);
    }
    if (ScrollRect* scroll = s_press.scroll.get(); scroll && s_press.dragging) scroll->EndDrag();
    s_press = {};
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Graphic*> hits;
    WalkInterface([&](const InterfaceNode& node) {
        if (!node.screenRect.Contains(point)) return;
        if (node.clip && !node.clip->Contains(point)) return;
        for (Graphic* g : node.object->GetComponents<Graphic>())
            if (g->raycastTarget && g->isActiveAndEnabled()) hits.push_back(g);
    });
    return {hits.rbegin(), hits.rend()};
}

bool EventSystem::IsPointerOverGameObject() {
    return !RaycastAll(Input::mousePosition()).empty();
}

std::optional<Vec2> EventSystem::ScreenPointOf(GameObject& object) {
    if (Canvas::Of(object)) {
        for (Transform* t = &object.transform(); t; t = t->parent())
            if (const RectTransform* rt = t->gameObject().GetComponent<RectTransform>())
                return rt->screenCenter();
        return std::nullopt;
    }
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vec3 at = object.transform().position();
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>())
        at = sprite->bounds().center;
    return camera->WorldToScreenPoint(at).xy();
}

void EventSystem::Process() {
    Vec2 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) Press(at);
    if (Input::GetMouseButton(0) && s_press.active) Hold(at);
    if (Input::GetMouseButtonUp(0)) Release(at);
}

void EventSystem::Reset() {
    s_press = {};
    currentSelected = nullptr;
}

}  // namespace engine
