#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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

namespace {
// Where a hit object stands in the interface's walk (WalkInterface): its root canvas, and
// the sibling indices from that canvas's object down to it. The walk visits in the order of
// these keys: canvases by sorting order then scene order, then each tree parent first.
struct WalkPlace {
    GameObject* object = nullptr;
    Canvas* root = nullptr;
    std::vector<size_t> path;
};

// The object's place in the walk, or nullopt when the walk does not reach it: no enabled
// root canvas above it, or an object on the way inactive or being destroyed. rect and clip
// are set as the walk would set them.
std::optional<WalkPlace> PlaceOf(GameObject& object, Rect& rect, std::optional<Rect>& clip) {
    WalkPlace place;
    place.object = &object;
    // From the object up: the topmost canvas is the root the walk starts at.
    std::vector<Transform*> chain;
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(t);
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) place.root = c;
    }
    if (!place.root) return std::nullopt;
    GameObject& rootObject = place.root->gameObject();
    if (!place.root->IsEnabled() || !rootObject.activeInHierarchy() || rootObject.isDestroying())
        return std::nullopt;
    size_t rootAt = 0;
    while (&chain[rootAt]->gameObject() != &rootObject) ++rootAt;
    chain.resize(rootAt + 1);  // the object up to its root canvas's object
    for (Transform* t : chain)
        if (!t->gameObject().activeSelf() || t->gameObject().isDestroying()) return std::nullopt;
    // Its rect: its own, else the nearest one above it, else the canvas's whole screen.
    const Vec2 size = place.root->size();
    const float scale = place.root->scaleFactor();
    rect = {0, 0, size.x * scale, size.y * scale};
    for (Transform* t : chain)
        if (const RectTransform* rt = t->gameObject().GetComponent<RectTransform>()) {
            rect = rt->screenRect();
            break;
        }
    // The scroll views above it clip it, intersected from the top down as the walk does.
    clip.reset();
    for (size_t i = chain.size(); i-- > 1;) {
        GameObject& above = chain[i]->gameObject();
        const ScrollRect* scroll = above.GetComponent<ScrollRect>();
        if (!scroll || !scroll->clip || !scroll->isActiveAndEnabled()) continue;
        const RectTransform* view = scroll->viewport.get();
        if (!view) view = above.GetComponent<RectTransform>();
        if (!view) continue;
        const Rect r = view->screenRect();
        clip = clip ? Rect::Intersect(*clip, r) : r;
    }
    // The sibling indices from the root down.
    place.path.clear();
    for (size_t i = chain.size() - 1; i-- > 0;) {
        const auto& siblings = chain[i + 1]->children();
        place.path.push_back(static_cast<size_t>(
            std::find(siblings.begin(), siblings.end(), chain[i]) - siblings.begin()));
    }
    return place;
}

// The root canvases' walk order: by sorting order, then as the scenes list their objects.
size_t SceneOrderOf(const GameObject& object) {
    size_t at = 0;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) {
            if (o.get() == &object) return at;
            ++at;
        }
    return at;
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 point) {
    // Only objects holding a graphic that catches the pointer can be hit: those are looked
    // at, not every object of the interface.
    std::vector<WalkPlace> hit;
    for (Graphic* g : Graphic::all()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        GameObject& object = g->gameObject();
        if (std::any_of(hit.begin(), hit.end(),
                        [&](const WalkPlace& p) { return p.object == &object; }))
            continue;
        Rect rect;
        std::optional<Rect> clip;
        std::optional<WalkPlace> place = PlaceOf(object, rect, clip);
        if (!place || !rect.Contains(point) || (clip && !clip->Contains(point))) continue;
        hit.push_back(std::move(*place));
    }
    std::stable_sort(hit.begin(), hit.end(), [](const WalkPlace& a, const WalkPlace& b) {
        if (a.root != b.root) {
            if (a.root->sortingOrder != b.root->sortingOrder)
                return a.root->sortingOrder < b.root->sortingOrder;
            return SceneOrderOf(a.root->gameObject()) < SceneOrderOf(b.root->gameObject());
        }
        return a.path < b.path;
    });
    // Topmost first: the last drawn, and on one object its last graphic.
    std::vector<Graphic*> hits;
    for (auto p = hit.rbegin(); p != hit.rend(); ++p) {
        const auto graphics = p->object->GetComponents<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && (*g)->isActiveAndEnabled()) hits.push_back(*g);
    }
    return hits;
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
