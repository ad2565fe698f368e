/*
 * Keeps a scene's objects in one flat list of owning pointers, while the hierarchy lives in raw
 * pointers between transforms. Anything that frees objects must therefore cut those links first.
 * Creating, moving and freeing all advance the shared content version, which tells holders of
 * cached component lists to rebuild them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    NoteContentChanged();
    // Children hold raw pointers to parents; unhook them so destruction order is free.
    for (auto& o : m_objects) {
        o->m_transform.m_parent = nullptr;
        o->m_transform.m_children.clear();
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : m_objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

// Counts roots only, in list order; an object that has a parent or is in another scene gives -1.
int Scene::RootIndexOf(const GameObject& object) const {
    int index = 0;
    for (auto& o : m_objects) {
        if (o->transform().parent()) continue;
        if (o.get() == &object) return index;
        ++index;
    }
    return -1;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    NoteContentChanged();
    m_objects.push_back(std::make_unique<GameObject>(std::move(name), *this));
    // The reference survives later growth of the list, as only the owning pointers are moved.
    GameObject& object = *m_objects.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

void Scene::MoveSubtree(GameObject& object, Scene& to) {
    Scene& from = *object.m_scene;
    if (&from == &to) return;
    NoteContentChanged();
    std::vector<GameObject*> subtree{&object};
    // The list grows while it is walked, so each child's own children are reached in turn; an
    // index stays valid when push_back reallocates.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    // Keep creation order among the moved objects.
    for (auto it = from.m_objects.begin(); it != from.m_objects.end();) {
        if (std::find(subtree.begin(), subtree.end(), it->get()) != subtree.end()) {
            (*it)->m_scene = &to;
            // Ownership moves but the object does not, so the raw pointers in subtree stay valid;
            // the emptied slot is erased next.
            to.m_objects.push_back(std::move(*it));
            it = from.m_objects.erase(it);
        } else {
            ++it;
        }
    }
}

void Scene::RemoveDestroyed() {
    NoteContentChanged();
    for (auto& o : m_objects) {
        if (!o->m_destroying) {
            // A surviving object can still hold components that were destroyed on their own.
            std::erase_if(o->m_components, [](const auto& c) { return c->isDestroying(); });
            continue;
        }
        // All links are cut in this pass and objects freed only after it, so no survivor keeps a
        // pointer to a freed parent or child.
        o->m_transform.DetachFromParent();
        for (Transform* child : o->m_transform.m_children) {
            child->m_parent = nullptr;
            child->Touch();
        }
        o->m_transform.m_children.clear();
    }
    std::erase_if(m_objects, [](const auto& o) { return o->m_destroying; });
}

}  // namespace engine
