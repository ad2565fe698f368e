#pragma once
// A named, tagged object in a scene: a transform, an ordered list of components, and its
// place in the hierarchy.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    /// Makes an object in the active scene, under parent when given. Inside a scene build
    /// or an AwakeBatch its components wake when the batch ends.
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);
    /// The first active object with this name, or at this path from a root
    /// ("Canvas/GameOverPanel"); nullptr when there is none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    /// Shows or hides the object and its children; components hear OnEnable or OnDisable.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// "Root/Child/Grandchild".
    std::string path() const;
    bool isDestroying() const { return m_destroying; }

    /// Adds a component; on an active object it wakes at once (Awake, then OnEnable).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Called by the engine.
    GameObject(std::string objectName, Scene& scene);
    ~GameObject() override;
    void OnHierarchyActiveChanged(bool wasActiveInHierarchy);

private:
    friend class Scene;
    friend class SceneManager;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshSubtree();

    Transform m_transform;
    Scene* m_scene;
    bool m_activeSelf = true;
    bool m_destroying = false;
    std::vector<std::unique_ptr<Component>> m_components;
};

/// Destroys an object with its children, or one component, at the end of this frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Keeps a root object (with its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->m_hooks = Component::HooksOf<T>();
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : m_transform.children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            found.push_back(t);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

}  // namespace engine
