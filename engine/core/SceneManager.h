#pragma once
// Scenes by name: builders registered under a name, loads deferred to the end of the frame,
// the scene of objects kept across loads, and the end-of-frame destroys.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// While one lives, components added to objects wait to wake (Awake, OnEnable) until the
/// outermost batch ends, the way objects loaded together wake together. Scene builds run in
/// one; prefab builders open their own so that their fields are set before Awake.
class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// What an unload took down: the active scene alone (a scene load), or every scene, the
    /// kept one too (UnloadAll: a fresh start).
    enum class Unloaded { ActiveScene, Everything };
    using UnloadListener = std::function<void(Unloaded)>;

    /// A builder fills a new, empty scene with its objects.
    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);
    static std::vector<std::string> BuilderNames();

    /// Asks for a scene to replace the active one at the end of this frame; every object
    /// not kept by DontDestroyOnLoad is destroyed first. An unknown name logs an error.
    static void LoadScene(const std::string& name);
    /// Loads at once; only outside a frame (start-up, tests). False for an unknown name.
    static bool LoadSceneNow(const std::string& name);
    static bool isLoadPending();

    static Scene& GetActiveScene();
    /// The scene that holds objects kept across loads.
    static Scene& PersistentScene();
    /// The kept scene first, then the active one: the order the frame walks objects in.
    static std::array<Scene*, 2> LoadedScenes();
    /// Scene loads completed since start-up.
    static int loadCount();

    /// Runs the destroys asked for this frame, then a pending scene load.
    static void EndOfFrame();
    /// Destroys every object of every scene, with their OnDisable and OnDestroy, forgets a
    /// pending load and the load count. Builders stay registered.
    static void UnloadAll();

    /// Heard after an unload's objects are destroyed (their OnDestroy has run) and before the
    /// next scene is built, so that what the old scene left behind can be let go. Listeners
    /// stay across loads and UnloadAll, as builders do; the id removes one.
    static int AddUnloadListener(UnloadListener listener);
    static void RemoveUnloadListener(int id);

    // Called by GameObject and Component.
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    /// True when the component must wait for the current AwakeBatch to end.
    static bool DeferAwake(Component& component);

private:
    friend class AwakeBatch;
    static void RunDestroys();
    static void DestroySubtree(GameObject& object);
    static void DestroyComponent(Component& component);
    static void EndBatch();
    static void NotifyUnloaded(Unloaded what);
};

}  // namespace engine
