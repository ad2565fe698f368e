/*
 * Walks interface objects depth first, handing the visitor each one's screen rect, clip and scale.
 * Each canvas starts with a node covering the whole screen, and Visit passes a copy down the tree,
 * so a change reaches an object's descendants but not its siblings.
 */
#include "engine/ui/InterfaceWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
void Visit(GameObject& object, const InterfaceNode& parent,
           const std::function<void(const InterfaceNode&)>& visit) {
    // Returning here skips the whole subtree, not just this object.
    if (!object.activeSelf() || object.isDestroying()) return;
    InterfaceNode node = parent;
    node.object = &object;
    if (const RectTransform* rt = object.GetComponent<RectTransform>())
        node.screenRect = rt->screenRect();
    visit(node);
    // The scroll view's own clip goes only to its children; the visitor has already seen the
    // object with the clip from above. Nested clips intersect, so they can only shrink.
    InterfaceNode below = node;
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>();
        scroll && scroll->clip && scroll->isActiveAndEnabled()) {
        const RectTransform* view = scroll->viewport.get();
        if (!view) view = object.GetComponent<RectTransform>();
        if (view) {
            Rect r = view->screenRect();
            below.clip = below.clip ? Rect::Intersect(*below.clip, r) : r;
        }
    }
    // Indices: a visitor may add children, which are then visited too.
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), below, visit);
}
}  // namespace

void WalkInterface(const std::function<void(const InterfaceNode&)>& visit) {
    for (Canvas* canvas : Canvas::AllInDrawingOrder()) {
        InterfaceNode root;
        Vec2 size = canvas->size();
        root.scale = canvas->scaleFactor();
        root.screenRect = {0, 0, size.x * root.scale, size.y * root.scale};
        Visit(canvas->gameObject(), root, visit);
    }
}

}  // namespace engine
