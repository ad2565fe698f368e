#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// A component that can draw in the world, with its object.
struct Listed {
    const GameObject* object;
    const Component* component;
    WorldItem item;
};

void ListWorld(std::vector<Listed>& listed) {
    listed.clear();
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects())
            for (const auto& c : o->components()) {
                WorldItem item{};
                if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                    item = {0, s, nullptr, nullptr};
                else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
                    item = {0, nullptr, l, nullptr};
                else if (auto* f = dynamic_cast<const SkeletonAnimation*>(c.get()))
                    item = {0, nullptr, nullptr, f};
                else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
                    item = {0, nullptr, nullptr, nullptr, p};
                else
                    continue;
                listed.push_back({o.get(), c.get(), item});
            }
}

// Where a figure in the interface stands: its rect's pivot, else its parent's rect's centre.
Vec2 InterfaceAnchor(const GameObject& object, const Rect& screenRect) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>())
        return {screenRect.x + screenRect.width * rt->pivot.x,
                screenRect.y + screenRect.height * (1 - rt->pivot.y)};
    return screenRect.center();
}

// A sprite's or a line's triangles in screen pixels, and their colour.
struct Shape {
    std::vector<Vec2> points;
    Color colour;
};

// Shapes entirely this far outside the frame are not drawn: SDL's filler rounds corners
// to whole pixels, so what ends nearer is drawn as before.
constexpr float kCullMargin = 2;

bool OutsideFrame(Vec2 lo, Vec2 hi, Vec2 frame) {
    return hi.x < -kCullMargin || hi.y < -kCullMargin || lo.x > frame.x + kCullMargin ||
           lo.y > frame.y + kCullMargin;
}

// Where a sprite's box falls on the screen, before its triangles are made; false when its
// triangles may reach past the box (a polyline's joins).
bool SpriteScreenBox(const SpriteRenderer& s, const Camera& camera, Vec2& lo, Vec2& hi) {
    if (s.sprite.shape == SpriteShape::Polyline) return false;
    const Bounds b = s.bounds();
    const Vec2 a = camera.WorldToScreenPoint(b.min()).xy();
    const Vec2 c = camera.WorldToScreenPoint(b.max()).xy();
    lo = {std::min(a.x, c.x), std::min(a.y, c.y)};
    hi = {std::max(a.x, c.x), std::max(a.y, c.y)};
    return true;
}

// The item's triangles on the screen; false when it draws nothing there (invisible, or
// wholly outside the frame, so that what is out of view costs the renderer nothing).
bool ScreenShape(const WorldItem& item, const Camera& camera, Vec2 frame, Shape& shape) {
    shape.colour = item.sprite ? item.sprite->color : item.line->color;
    if (shape.colour.a <= 0) return false;
    Vec2 lo, hi;
    if (item.sprite && SpriteScreenBox(*item.sprite, camera, lo, hi) && OutsideFrame(lo, hi, frame))
        return false;
    shape.points = item.sprite ? item.sprite->WorldTriangles() : item.line->WorldTriangles();
    if (shape.points.empty()) return false;
    lo = hi = camera.WorldToScreenPoint(Vec3(shape.points[0])).xy();
    for (Vec2& p : shape.points) {
        p = camera.WorldToScreenPoint(Vec3(p)).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return !OutsideFrame(lo, hi, frame);
}

std::vector<Shape>& BackdropShapes() {
    static std::vector<Shape> shapes;  // kept: no allocation per frame once grown
    return shapes;
}

// FNV-1a over the bit patterns of what a frame's backdrop draws.
struct KeyHash {
    uint64_t value = 14695981039346656037ull;
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(Vec2 p) {
        Add(p.x);
        Add(p.y);
    }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
};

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
    // What can draw is listed again only when the scenes' content changed; which of it is
    // shown, and in which order, is read every frame.
    static std::vector<Listed> listed;
    static unsigned long long listedVersion = ~0ull;
    if (Scene::contentVersion() != listedVersion) {
        listedVersion = Scene::contentVersion();
        ListWorld(listed);
    }
    std::vector<WorldItem> items;
    items.reserve(listed.size());
    for (const Listed& l : listed) {
        if (!l.object->activeInHierarchy() || l.object->isDestroying() ||
            !l.component->isActiveAndEnabled())
            continue;
        WorldItem item = l.item;
        if (item.sprite)
            item.order = item.sprite->sortingOrder;
        else if (item.line)
            item.order = item.line->sortingOrder;
        else if (item.figure)
            item.order = item.figure->sortingOrder;
        else if (item.particles)
            item.order = item.particles->sortingOrder;
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    renderer.SetClip(std::nullopt);
    const Vec2 frame = renderer.outputSize();

    // The backdrop: the leading sprites and lines of negative order. What it draws is
    // listed first; while that list is the same from frame to frame (the camera and the
    // scenery still), the renderer shows its kept copy instead of drawing it again.
    size_t first = 0;
    std::vector<Shape>& backdrop = BackdropShapes();
    backdrop.clear();
    KeyHash key;
    key.Add(frame);
    key.Add(camera->backgroundColor);
    for (; first < items.size(); ++first) {
        const WorldItem& item = items[first];
        if (item.order >= 0 || !(item.sprite || item.line)) break;
        Shape shape;
        if (!ScreenShape(item, *camera, frame, shape)) continue;
        key.Add(shape.colour);
        for (Vec2 p : shape.points) key.Add(p);
        backdrop.push_back(std::move(shape));
    }
    if (!backdrop.empty()) {
        static uint64_t lastKey = 0;
        const bool still = key.value == lastKey;
        lastKey = key.value;
        renderer.DrawKept(key.value, still, [&] {
            for (const Shape& shape : backdrop) renderer.FillTriangles(shape.points, shape.colour);
        });
    }

    Shape shape;
    for (size_t i = first; i < items.size(); ++i) {
        const WorldItem& item = items[i];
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
        if (ScreenShape(item, *camera, frame, shape))
            renderer.FillTriangles(shape.points, shape.colour);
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
