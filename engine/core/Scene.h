#pragma once
// A scene owns its game objects, in the order they were made.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) { NoteContentChanged(); }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    /// Every object, children included, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootIndexOf(const GameObject& object) const;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Moves an object and its descendants into another scene (a parent in another scene,
    /// or DontDestroyOnLoad). Objects keep their addresses.
    static void MoveSubtree(GameObject& object, Scene& to);
    /// Frees objects whose destruction has run; Refs to them read null from here on.
    void RemoveDestroyed();

    /// Changes whenever the objects or components the scenes hold change: an object or a
    /// component added, objects moved between scenes, freed, or a scene made or dropped.
    /// The frame loop keeps its list of components for as long as it stays the same.
    static unsigned long long contentVersion() { return s_contentVersion; }

private:
    friend class GameObject;
    static void NoteContentChanged() { ++s_contentVersion; }
    static inline unsigned long long s_contentVersion = 0;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
};

}  // namespace engine
