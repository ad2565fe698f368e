#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"

namespace engine {

float Canvas::ScaleFor(Vec2 reference) {
    float sx = static_cast<float>(Screen::width) / reference.x;
    float sy = static_cast<float>(Screen::height) / reference.y;
    return std::max(std::min(sx, sy), 1e-4f);
}

Vec2 Canvas::ToScreen(Vec2 reference, Vec2 p) {
    float s = ScaleFor(reference);
    return {p.x * s, static_cast<float>(Screen::height) - p.y * s};
}

float Canvas::scaleFactor() const {
    return ScaleFor(referenceResolution);
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    return ToScreen(referenceResolution, p);
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    float s = scaleFactor();
    return {p.x / s, (static_cast<float>(Screen::height) - p.y) / s};
}

std::vector<Canvas*> Canvas::AllInDrawingOrder() {
    // Every canvas the scenes hold, in scene order, listed again only when the scenes'
    // content changed (a component or an object added, freed or moved between scenes):
    // a frame then reads a few canvases, not every object.
    struct Held {
        const GameObject* object;
        Canvas* canvas;
    };
    static std::vector<Held> held;
    static unsigned long long heldVersion = ~0ull;
    if (Scene::contentVersion() != heldVersion) {
        heldVersion = Scene::contentVersion();
        held.clear();
        for (Scene* scene : SceneManager::LoadedScenes())
            for (auto& o : scene->objects())
                for (Canvas* c : o->GetComponents<Canvas>()) held.push_back({o.get(), c});
    }
    std::vector<Canvas*> canvases;
    for (const Held& h : held) {
        const GameObject* o = h.object;
        if (!o->activeInHierarchy() || o->isDestroying()) continue;
        // A canvas inside another is drawn as part of its parent's tree.
        if (o->transform().parent() && Of(o->transform().parent()->gameObject())) continue;
        if (h.canvas->IsEnabled()) canvases.push_back(h.canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
