#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/KeptLayer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldGrid.h"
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
    uint32_t id = 0;  // its place in the list of what can draw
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

// The world's box a sprite may draw in: its bounds, and for a polyline the joins that reach
// past its points by up to its width.
WorldBox SpriteBox(const SpriteRenderer& s) {
    const Bounds b = s.bounds();
    WorldBox box{b.min().xy(), b.max().xy()};
    if (s.sprite.shape == SpriteShape::Polyline) {
        const Vec3 scale = s.transform().lossyScale();
        const float pad = s.sprite.lineWidth * std::max(std::fabs(scale.x), std::fabs(scale.y));
        box.lo -= Vec2{pad, pad};
        box.hi += Vec2{pad, pad};
    }
    return box;
}

// The world's box an emitter's particles may reach before its next simulation: around the
// emitter and around each living particle, as far as the fastest one can go in the longest
// life under its gravity, plus the largest disc.
WorldBox EmitterBox(const ParticleSystem& p) {
    const float life = std::fabs(p.lifetime) + std::fabs(p.lifetimeSpread);
    const float speed = std::fabs(p.speed) + std::fabs(p.speedSpread);
    const float reach = speed * life + 0.5f * p.gravity.magnitude() * life * life +
                        0.5f * std::max(std::fabs(p.startSize), std::fabs(p.endSize));
    const Vec2 at = p.transform().position().xy();
    const Vec2 spread{std::fabs(p.shapeBox.x) * 0.5f, std::fabs(p.shapeBox.y) * 0.5f};
    WorldBox box{at - spread, at + spread};
    for (const Particle& q : p.particles()) {
        box.lo = {std::min(box.lo.x, q.position.x), std::min(box.lo.y, q.position.y)};
        box.hi = {std::max(box.hi.x, q.position.x), std::max(box.hi.y, q.position.y)};
    }
    box.lo -= Vec2{reach, reach};
    box.hi += Vec2{reach, reach};
    return box;
}

// The world's box the camera shows on a frame of this size, a pixel wider on every side
// than the cull margin, so that whatever it leaves out would be culled anyway; everything
// when the camera maps nothing sensibly.
WorldBox ViewBox(const Camera& camera, Vec2 frame) {
    constexpr float kMargin = 3;  // pixels: the cull margin and one more
    const float ppu = camera.pixelsPerUnit();
    const Vec3 eye = camera.transform().position();
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    if (!(ppu > 0) || !std::isfinite(ppu)) {
        const float inf = std::numeric_limits<float>::infinity();
        return {{-inf, -inf}, {inf, inf}};
    }
    return {{eye.x + (-kMargin - w * 0.5f) / ppu, eye.y + (h * 0.5f - frame.y - kMargin) / ppu},
            {eye.x + (frame.x + kMargin - w * 0.5f) / ppu, eye.y + (h * 0.5f + kMargin) / ppu}};
}

// Where everything that can draw in the world is filed, so that a frame reads only what
// its view touches. A thing is filed again when its transform or one above it changes
// (Transform::TakeMoved), when it is read in view and its box changed, and, a few a frame
// in turn, when its box changed out of view without a move (a shape swapped there). Lines
// and skeletal figures, whose points are their own, are read every frame.
struct WorldIndex {
    static constexpr size_t kAuditedPerFrame = 32;

    std::vector<Listed> listed;
    unsigned long long listedVersion = ~0ull;
    WorldGrid grid;
    std::vector<uint32_t> always;
    std::unordered_map<const Transform*, std::vector<uint32_t>> byTransform;
    size_t audit = 0;
    // Kept between frames: no allocation per frame once grown.
    std::vector<Transform*> moved;
    std::vector<const Transform*> walk;
    std::vector<uint32_t> found;
    std::vector<uint64_t> keys;

    void Refile(uint32_t id) {
        const WorldItem& item = listed[id].item;
        if (item.sprite)
            grid.Place(id, SpriteBox(*item.sprite));
        else if (item.particles)
            grid.Place(id, EmitterBox(*item.particles));
    }

    // Lists and files everything again when the scenes' content changed, else (when the
    // frame reads the grid) files again what moved since the last frame, and checks a few
    // in turn.
    void Update(bool indexed) {
        if (Scene::contentVersion() != listedVersion) {
            listedVersion = Scene::contentVersion();
            ListWorld(listed);
            grid.Reset(listed.size());
            always.clear();
            byTransform.clear();
            for (uint32_t id = 0; id < listed.size(); ++id) {
                byTransform[&listed[id].object->transform()].push_back(id);
                const WorldItem& item = listed[id].item;
                if (item.sprite || item.particles)
                    Refile(id);
                else
                    always.push_back(id);
            }
            Transform::WatchMoves(true);
            Transform::TakeMoved(moved);  // all of it was just filed where it stands
            return;
        }
        if (!indexed) return;  // what moved is still listed for the next indexed frame
        Transform::TakeMoved(moved);
        for (Transform* t : moved) {
            if (!t) continue;  // destroyed since it moved
            walk.assign(1, t);
            while (!walk.empty()) {
                const Transform* at = walk.back();
                walk.pop_back();
                walk.insert(walk.end(), at->children().begin(), at->children().end());
                auto ids = byTransform.find(at);
                if (ids == byTransform.end()) continue;
                for (uint32_t id : ids->second) Refile(id);
            }
        }
        for (size_t n = 0; n < kAuditedPerFrame && n < listed.size(); ++n) {
            audit = (audit + 1) % listed.size();
            Refile(static_cast<uint32_t>(audit));
        }
    }
};

WorldIndex& Index() {
    static WorldIndex index;
    return index;
}

bool g_indexed = true;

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
    void Add(Vec3 p) {
        Add(p.x);
        Add(p.y);
        Add(p.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
};

// A stretch of the frame's items drawn together: one item, or the sprites of one kept
// layer that follow each other in drawing order, [begin, end).
struct Run {
    size_t begin, end;
    const KeptLayer* layer;
};

std::vector<Run>& Runs() {
    static std::vector<Run> runs;  // kept: no allocation per frame once grown
    return runs;
}

// The kept layer a sprite belongs to: the nearest one on it or above it.
const KeptLayer* LayerOf(const WorldItem& item) {
    if (!item.sprite) return nullptr;
    for (const Transform* t = &item.sprite->transform(); t; t = t->parent())
        if (const KeptLayer* layer = t->gameObject().GetComponent<KeptLayer>())
            return layer->IsEnabled() ? layer : nullptr;
    return nullptr;
}

// What a layer's sprites draw in the layer's own pixels: their shapes, colours and flips,
// their poses within the layer, the layer's own turn and scale, and the view's scale. The
// same key while the layer only moves, whatever its place.
uint64_t LayerKey(const Run& run, const std::vector<WorldItem>& items, float ppu, bool& opaque) {
    KeyHash hash;
    hash.Add(ppu);
    const Transform& top = run.layer->transform();
    hash.Add(top.rotation());
    hash.Add(top.lossyScale());
    opaque = true;
    for (size_t i = run.begin; i < run.end; ++i) {
        const SpriteRenderer& s = *items[i].sprite;
        hash.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&s)));
        hash.Add(s.color);
        opaque = opaque && s.color.a >= 1;
        hash.Add(static_cast<uint32_t>((s.flipX ? 1 : 0) | (s.flipY ? 2 : 0)));
        const Sprite& shape = s.sprite;
        hash.Add(static_cast<uint32_t>(shape.shape));
        hash.Add(shape.size);
        hash.Add(shape.cornerRadius);
        hash.Add(shape.lineWidth);
        hash.Add(static_cast<uint32_t>(shape.points.size()));
        for (Vec2 p : shape.points) hash.Add(p);
        for (const Transform* t = &s.transform(); t && t != &top; t = t->parent()) {
            hash.Add(t->localPosition());
            hash.Add(t->localRotation());
            hash.Add(t->localScale());
        }
    }
    return hash.value;
}

// The tint a button gives the graphic that shows its state.
Color TintOf(const Graphic& g) {
    for (const Button* b : g.gameObject().GetComponents<Button>())
        if (b->IsEnabled() && b->graphic() == &g) return b->tint();
    return Color::white();
}
}  // namespace

void SceneRenderer::SetIndexed(bool on) {
    g_indexed = on;
}

void SceneRenderer::Render(Renderer& renderer) {
    const Camera* camera = Camera::main();
    renderer.Clear(camera ? camera->backgroundColor : kNoCameraBackground);
    DrawWorld(renderer);
    DrawInterface(renderer);
}

void SceneRenderer::DrawWorld(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec2 frame = renderer.outputSize();
    WorldIndex& index = Index();
    index.Update(g_indexed);
    // What the view may show: the grid's cells under it (or everything, unindexed), and
    // whatever is read every frame. Drawn by sorting order, equal orders in scene order.
    std::vector<uint32_t>& found = index.found;
    found.clear();
    if (g_indexed) {
        index.grid.Query(ViewBox(*camera, frame), found);
        found.insert(found.end(), index.always.begin(), index.always.end());
    } else {
        for (uint32_t id = 0; id < index.listed.size(); ++id) found.push_back(id);
    }
    std::vector<uint64_t>& keys = index.keys;
    keys.clear();
    for (uint32_t id : found) {
        const int order = OrderOf(index.listed[id].item);
        keys.push_back((static_cast<uint64_t>(static_cast<uint32_t>(order) ^ 0x80000000u) << 32) |
                       id);
    }
    std::sort(keys.begin(), keys.end());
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
    for (uint64_t key : keys) {
        const auto id = static_cast<uint32_t>(key & 0xffffffffu);
        const Listed& l = index.listed[id];
        // A sprite in view whose box changed without a move (its shape, its flips) is filed
        // again where it now reaches.
        if (g_indexed && l.item.sprite) index.grid.Place(id, SpriteBox(*l.item.sprite));
        if (!l.component->isActiveAndEnabled() || l.object->isDestroying() || !active(*l.object))
            continue;
        items.push_back(l.item);
        items.back().id = id;
        items.back().order = static_cast<int>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u);
    }
    renderer.SetClip(std::nullopt);
    const ScreenMap toScreen(*camera);

    // The items in runs: each kept layer's sprites that follow each other are one run.
    std::vector<Run>& runs = Runs();
    runs.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const KeptLayer* layer = LayerOf(items[i]);
        if (layer && !runs.empty() && runs.back().layer == layer && runs.back().end == i)
            ++runs.back().end;
        else
            runs.push_back({i, i + 1, layer});
    }
    // A layer's run, drawn through its kept copy: its sprites drawn once in the layer's own
    // pixels, and the copy shown where the layer now stands, in whole pixels. A run with
    // see-through parts is drawn straight (a see-through copy would blend them twice).
    auto drawLayer = [&](const Run& run, uint64_t key, bool opaque, Vec2 at) {
        if (!opaque) {
            Shape shape;
            for (size_t i = run.begin; i < run.end; ++i)
                if (ScreenShape(items[i], toScreen, frame, shape))
                    renderer.FillTriangles(shape.points, shape.colour);
            return;
        }
        Vec2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        Vec2 hi = -lo;
        for (size_t i = run.begin; i < run.end; ++i) {
            const WorldBox box = SpriteBox(*items[i].sprite);
            const Vec2 a = toScreen(box.lo) - at, c = toScreen(box.hi) - at;
            lo = {std::min({lo.x, a.x, c.x}), std::min({lo.y, a.y, c.y})};
            hi = {std::max({hi.x, a.x, c.x}), std::max({hi.y, a.y, c.y})};
        }
        // SDL's filler rounds corners to whole pixels: a pixel more on every side.
        const Rect box{lo.x - 1, lo.y - 1, hi.x - lo.x + 2, hi.y - lo.y + 2};
        const auto name =
            static_cast<uint64_t>(reinterpret_cast<uintptr_t>(run.layer)) ^
            (static_cast<uint64_t>(run.begin > 0 ? OrderOf(items[run.begin]) : 0) << 48);
        renderer.DrawLayer(name, key, box, at, [&](Vec2 shift) {
            Shape shape;
            for (size_t i = run.begin; i < run.end; ++i) {
                shape.colour = items[i].sprite->color;
                const std::vector<Vec2>& placed = items[i].sprite->PlacedTriangles();
                shape.points.resize(placed.size());
                for (size_t k = 0; k < placed.size(); ++k)
                    shape.points[k] = toScreen(placed[k]) - at + shift;
                renderer.FillTriangles(shape.points, shape.colour);
            }
        });
    };
    // Where a layer stands on the screen, in whole pixels: its copy is shown there.
    auto layerAt = [&](const Run& run) {
        const Vec2 at = toScreen(run.layer->transform().position().xy());
        return Vec2{std::round(at.x), std::round(at.y)};
    };

    // The leading runs of sprites and lines, up to the first figure or particles, each with
    // what it draws. Those at the start that draw as they did in the last frame (the
    // backdrop, the ground and whatever else stands still in view, a layer that keeps its
    // place on the screen) are the kept part: while it stays the same from frame to frame,
    // the renderer shows its copy instead of drawing it again.
    std::vector<Shape>& leading = LeadingShapes();
    std::vector<Drawn>& drawn = DrawnNow();
    std::vector<Drawn>& before = DrawnBefore();
    struct LayerDrawn {
        uint64_t key;
        bool opaque;
        Vec2 at;
    };
    static std::vector<LayerDrawn> layers;  // per leading run; kept: no allocation per frame
    drawn.clear();
    size_t first = 0;  // the leading runs, [0, first)
    for (; first < runs.size(); ++first) {
        const Run& run = runs[first];
        const WorldItem& item = items[run.begin];
        if (!(item.sprite || item.line)) break;
        if (leading.size() <= first) leading.resize(first + 1);
        if (layers.size() <= first) layers.resize(first + 1);
        KeyHash hash;
        if (run.layer) {
            LayerDrawn& layer = layers[first];
            layer.key = LayerKey(run, items, camera->pixelsPerUnit(), layer.opaque);
            layer.at = layerAt(run);
            hash.Add(layer.key);
            hash.Add(layer.at);
            drawn.push_back({run.layer, hash.value});
            continue;
        }
        Shape& shape = leading[first];
        const bool draws = ScreenShape(item, toScreen, frame, shape);
        if (!draws) shape.points.clear();
        if (draws) {
            hash.Add(shape.colour);
            for (Vec2 p : shape.points) hash.Add(p);
        }
        drawn.push_back({item.sprite ? static_cast<const Component*>(item.sprite) : item.line,
                         draws ? hash.value : 0});
    }
    auto drawLeading = [&](size_t i) {
        if (runs[i].layer)
            drawLayer(runs[i], layers[i].key, layers[i].opaque, layers[i].at);
        else if (!leading[i].points.empty())
            renderer.FillTriangles(leading[i].points, leading[i].colour);
    };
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
            for (size_t i = 0; i < kept; ++i) drawLeading(i);
        });
    }
    lastKey = any ? key.value : 0;
    for (size_t i = kept; i < first; ++i) drawLeading(i);
    before.swap(drawn);

    Shape shape;
    for (size_t r = first; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.layer) {
            bool opaque = true;
            const uint64_t layerKey = LayerKey(run, items, camera->pixelsPerUnit(), opaque);
            drawLayer(run, layerKey, opaque, layerAt(run));
            continue;
        }
        const WorldItem& item = items[run.begin];
        if (item.particles) {
            ParticleRenderer::Draw(renderer, *item.particles, *camera);
            if (g_indexed) index.Refile(item.id);  // its particles moved, were born or died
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
