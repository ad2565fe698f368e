/*
 * Places objects in scenes, works out whether they are active through their parents, and finds
 * them by name, path or tag. A new component, or a change in whether an object is active in the
 * hierarchy, leads to RefreshLifecycle on the components concerned, unless SceneManager defers a
 * new one. Lookups walk the loaded scenes in order and pass over inactive or dying objects.
 * Destroying is only queued here, with SceneManager.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& scene)
    : name(std::move(objectName)), m_transform(*this), m_scene(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // A child is made in its parent's scene, which need not be the active one.
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    return scene.CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Must be read before the flag changes. Under an inactive parent it is false both before and
    // after, so the flag is stored but no component is refreshed.
    bool was = activeInHierarchy();
    m_activeSelf = active;
    OnHierarchyActiveChanged(was);
}

void GameObject::OnHierarchyActiveChanged(bool wasActiveInHierarchy) {
    if (activeInHierarchy() != wasActiveInHierarchy) RefreshSubtree();
}

void GameObject::RefreshSubtree() {
    // Parents before children; indices, because a hook may add components or children.
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->RefreshLifecycle();
    for (size_t i = 0; i < m_transform.children().size(); ++i)
        m_transform.children()[i]->gameObject().RefreshSubtree();
}

std::string GameObject::path() const {
    std::string p = name;
    for (const Transform* t = m_transform.parent(); t; t = t->parent())
        p = t->gameObject().name + "/" + p;
    return p;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference outlives the move below, because only the pointer changes hands and the
    // component stays where it is.
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    Scene::NoteContentChanged();
    // A component added to a dying object is marked as dying too and is not refreshed, so
    // GetComponent will not return it.
    if (m_destroying) {
        c.m_destroying = true;
        return c;
    }
    if (SceneManager::DeferAwake(c)) return c;
    c.RefreshLifecycle();
    return c;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto matches = [&](const GameObject& o) {
        if (!o.activeInHierarchy() || o.m_destroying) return false;
        // Without a slash only the object's own name counts. With one, the whole path from the
        // root must match, so "Panel/Title" does not find "Canvas/Panel/Title".
        if (nameOrPath.find('/') == std::string_view::npos) return o.name == nameOrPath;
        return o.path() == nameOrPath;
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects())
            if (matches(*o)) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects())
            if (o->tag == tag && o->activeInHierarchy() && !o->m_destroying) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects())
            if (o->tag == tag && o->activeInHierarchy() && !o->m_destroying)
                found.push_back(o.get());
    return found;
}

void Destroy(GameObject& object) {
    SceneManager::QueueDestroy(object);
}
void Destroy(Component& component) {
    SceneManager::QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only keeps root objects; '" + object.path() +
                     "' has a parent");
        return;
    }
    Scene::MoveSubtree(object, SceneManager::PersistentScene());
}

}  // namespace engine
