#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr Color kNoCameraBackground{0.1f, 0.1f, 0.12f, 1};

struct WorldItem {
    int order;
    const SpriteRenderer* sprite;
    const LineRenderer* line;
    const SkeletonAnimation* figure;
    ParticleSystem* particles = nullptr;
};

// Where a figure in the interface stands: its rect's pivot, else its parent's rect's centre.
Vec2 InterfaceAnchor(const GameObject& object, const Rect& screenRect) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>())
        return {screenRect.x + screenRect.width * rt->pivot.x,
                screenRect.y + screenRect.height * (1 - rt->pivot.y)};
    return screenRect.center();
}

// The tint a button gives the graphic that shows its state.
Color TintOf(const Graphic& g) {
    for (const Button* b : g.gameObject().GetComponents<Button>())
        if (b->IsEnabled() && b->graphic() == &g) return b->tint();
    return Color::white();
}
}  // namespace

void SceneRenderer::Render(Renderer& renderer) {
    const Camera* camera = Camera::main();
    renderer.Clear(camera ? camera->backgroundColor : kNoCameraBackground);
    DrawWorld(renderer);
    DrawInterface(renderer);
}

void SceneRenderer::DrawWorld(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    std::vector<WorldItem> items;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy() || o->isDestroying()) continue;
            for (const auto& c : o->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                    items.push_back({s->sortingOrder, s, nullptr, nullptr});
                else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
                    items.push_back({l->sortingOrder, nullptr, l, nullptr});
                else if (auto* f = dynamic_cast<const SkeletonAnimation*>(c.get()))
                    items.push_back({f->sortingOrder, nullptr, nullptr, f});
                else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
                    items.push_back({p->sortingOrder, nullptr, nullptr, nullptr, p});
            }
        }
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    renderer.SetClip(std::nullopt);
    for (const WorldItem& item : items) {
        if (item.particles) {
            ParticleRenderer::Draw(renderer, *item.particles, *camera);
            continue;
        }
        if (item.figure) {
            const SkeletonAnimation& figure = *item.figure;
            SkeletonRenderer::Draw(
                renderer, figure,
                [&](Vec2 p) {
                    return camera->WorldToScreenPoint(Vec3(figure.SkeletonToWorld(p))).xy();
                },
                camera->pixelsPerUnit(), Color::white());
            continue;
        }
        std::vector<Vec2> points =
            item.sprite ? item.sprite->WorldTriangles() : item.line->WorldTriangles();
        Color colour = item.sprite ? item.sprite->color : item.line->color;
        if (colour.a <= 0 || points.empty()) continue;
        for (Vec2& p : points) p = camera->WorldToScreenPoint(Vec3(p)).xy();
        renderer.FillTriangles(points, colour);
    }
}

void SceneRenderer::DrawInterface(Renderer& renderer) {
    std::optional<Rect> current;
    renderer.SetClip(std::nullopt);
    WalkInterface([&](const InterfaceNode& node) {
        if (node.clip != current) {
            current = node.clip;
            renderer.SetClip(current);
        }
        DrawContext context{renderer, node.clip, node.scale};
        for (const auto& component : node.object->components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(component.get())) {
                g->Draw(context, node.screenRect, TintOf(*g));
            } else if (auto* figure = dynamic_cast<const SkeletonGraphic*>(component.get())) {
                Vec2 at = InterfaceAnchor(*node.object, node.screenRect);
                float k = figure->scale * node.scale;
                SkeletonRenderer::Draw(
                    renderer, *figure,
                    [&](Vec2 p) {
                        return Vec2{at.x + p.x * k, at.y - p.y * k};
                    },
                    k, figure->color);
            }
        }
    });
    renderer.SetClip(std::nullopt);
}

}  // namespace engine
