#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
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

int OrderOf(const WorldItem& item) {
    if (item.sprite) return item.sprite->sortingOrder;
    if (item.line) return item.line->sortingOrder;
    if (item.figure) return item.figure->sortingOrder;
    return item.particles->sortingOrder;
}

std::vector<WorldItem>& Items() {
    static std::vector<WorldItem> items;  // kept: no allocation per frame once grown
    return items;
}

// Camera::WorldToScreenPoint with the camera's place read once a frame, not once a point.
struct ScreenMap {
    Vec3 eye;
    float ppu;
    explicit ScreenMap(const Camera& camera)
        : eye(camera.transform().position()), ppu(camera.pixelsPerUnit()) {}
    Vec2 operator()(Vec2 world) const {
        return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width) * 0.5f,
                static_cast<float>(Screen::height) * 0.5f - (world.y - eye.y) * ppu};
    }
};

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
bool SpriteScreenBox(const SpriteRenderer& s, const ScreenMap& toScreen, Vec2& lo, Vec2& hi) {
    if (s.sprite.shape == SpriteShape::Polyline) return false;
    const Bounds b = s.bounds();
    const Vec2 a = toScreen(b.min().xy());
    const Vec2 c = toScreen(b.max().xy());
    lo = {std::min(a.x, c.x), std::min(a.y, c.y)};
    hi = {std::max(a.x, c.x), std::max(a.y, c.y)};
    return true;
}

// The item's triangles on the screen; false when it draws nothing there (invisible, or
// wholly outside the frame, so that what is out of view costs the renderer nothing).
bool ScreenShape(const WorldItem& item, const ScreenMap& toScreen, Vec2 frame, Shape& shape) {
    shape.colour = item.sprite ? item.sprite->color : item.line->color;
    if (shape.colour.a <= 0) return false;
    Vec2 lo, hi;
    if (item.sprite && SpriteScreenBox(*item.sprite, toScreen, lo, hi) &&
        OutsideFrame(lo, hi, frame))
        return false;
    if (item.sprite) {
        const std::vector<Vec2>& placed = item.sprite->PlacedTriangles();
        shape.points.assign(placed.begin(), placed.end());
    } else {
        shape.points = item.line->WorldTriangles();
    }
    if (shape.points.empty()) return false;
    lo = hi = toScreen(shape.points[0]);
    for (Vec2& p : shape.points) {
        p = toScreen(p);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return !OutsideFrame(lo, hi, frame);
}

std::vector<Shape>& LeadingShapes() {
    static std::vector<Shape> shapes;  // kept: no allocation per frame once grown
    return shapes;
}

// What one of the leading sprites and lines drew in a frame: a hash of its colour and
// points, 0 when it drew nothing.
struct Drawn {
    const Component* component;
    uint64_t hash;
    bool operator==(const Drawn&) const = default;
};
std::vector<Drawn>& DrawnNow() {
    static std::vector<Drawn> drawn;
    return drawn;
}
std::vector<Drawn>& DrawnBefore() {
    static std::vector<Drawn> drawn;
    return drawn;
}

// FNV-1a over the bit patterns of what a frame's kept part draws.
struct KeyHash {
    uint64_t value = 14695981039346656037ull;
    void Add(uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(uint64_t bits) {
        Add(static_cast<uint32_t>(bits));
        Add(static_cast<uint32_t>(bits >> 32));
    }
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(bits);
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
    // The drawing order: by sorting order, equal orders in scene order. It is sorted again
    // only when the list or one of its orders changed; what is hidden is left out after.
    static std::vector<int> orders;
    static std::vector<size_t> sorted;
    bool resort = orders.size() != listed.size();
    orders.resize(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        const int order = OrderOf(listed[i].item);
        resort = resort || orders[i] != order;
        orders[i] = order;
    }
    if (resort) {
        sorted.resize(listed.size());
        for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](size_t a, size_t b) { return orders[a] < orders[b]; });
    }
    std::vector<WorldItem>& items = Items();
    items.clear();
    // Whether an object is active in the hierarchy, its parent's answer kept for its next
    // sibling: the parts of one thing (a gem's glow, stone and facet) share a parent.
    const Transform* lastParent = nullptr;
    bool lastParentActive = false;
    auto active = [&](const GameObject& o) {
        if (!o.activeSelf()) return false;
        const Transform* parent = o.transform().parent();
        if (!parent) return true;
        if (parent != lastParent) {
            lastParent = parent;
            lastParentActive = parent->gameObject().activeInHierarchy();
        }
        return lastParentActive;
    };
    for (size_t i : sorted) {
        const Listed& l = listed[i];
        if (!l.component->isActiveAndEnabled() || l.object->isDestroying() || !active(*l.object))
            continue;
        items.push_back(l.item);
        items.back().order = orders[i];
    }
    renderer.SetClip(std::nullopt);
    const Vec2 frame = renderer.outputSize();
    const ScreenMap toScreen(*camera);

    // The leading sprites and lines, up to the first figure or particles, each with what it
    // draws. Those at the start that draw as they did in the last frame (the backdrop, the
    // ground and whatever else stands still in view) are the kept part: while it stays the
    // same from frame to frame, the renderer shows its copy instead of drawing it again.
    std::vector<Shape>& leading = LeadingShapes();
    std::vector<Drawn>& drawn = DrawnNow();
    std::vector<Drawn>& before = DrawnBefore();
    drawn.clear();
    size_t first = 0;  // the leading items, [0, first)
    for (; first < items.size(); ++first) {
        const WorldItem& item = items[first];
        if (!(item.sprite || item.line)) break;
        if (leading.size() <= first) leading.resize(first + 1);
        Shape& shape = leading[first];
        const bool draws = ScreenShape(item, toScreen, frame, shape);
        if (!draws) shape.points.clear();
        KeyHash hash;
        if (draws) {
            hash.Add(shape.colour);
            for (Vec2 p : shape.points) hash.Add(p);
        }
        drawn.push_back({item.sprite ? static_cast<const Component*>(item.sprite) : item.line,
                         draws ? hash.value : 0});
    }
    size_t kept = 0;
    while (kept < drawn.size() && kept < before.size() && drawn[kept] == before[kept]) ++kept;
    KeyHash key;
    key.Add(frame);
    key.Add(camera->backgroundColor);
    bool any = false;
    for (size_t i = 0; i < kept; ++i) {
        key.Add(drawn[i].hash);
        any = any || drawn[i].hash != 0;
    }
    static uint64_t lastKey = 0;
    if (any) {
        const bool still = key.value == lastKey;
        renderer.DrawKept(key.value, still, [&] {
            for (size_t i = 0; i < kept; ++i)
                if (!leading[i].points.empty())
                    renderer.FillTriangles(leading[i].points, leading[i].colour);
        });
    }
    lastKey = any ? key.value : 0;
    for (size_t i = kept; i < first; ++i)
        if (!leading[i].points.empty())
            renderer.FillTriangles(leading[i].points, leading[i].colour);
    before.swap(drawn);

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
        if (ScreenShape(item, toScreen, frame, shape))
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
