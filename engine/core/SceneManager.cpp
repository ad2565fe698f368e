/*
 * Holds the active and the persistent scene and decides when objects wake, die and get replaced.
 * Destruction has two stages: hooks run and objects are marked first, then RemoveDestroyed frees
 * the memory, so pointers stay usable while hooks run. Destroys and scene loads are queued during
 * a frame and carried out by EndOfFrame in that order. Components added inside an AwakeBatch are
 * collected and woken when the outermost batch closes. All state sits in one shared SceneWorld
 * without locking, so calls must not overlap across threads.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
struct SceneWorld {
    std::map<std::string, SceneManager::Builder> builders;
    // Both scenes exist from the start and are only ever replaced by new ones, so the accessors
    // can dereference them without a null check.
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::string pendingLoad;
    int loads = 0;
    // Queued as Refs, so an entry whose target is freed before the flush reads null and is
    // skipped.
    std::vector<Ref<GameObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    int batchDepth = 0;
    std::vector<Ref<Component>> deferredAwake;
    // Set when anything is marked destroyed: most frames destroy nothing, and then the end
    // of the frame need not walk every object and component looking for what to free.
    bool removalPending = false;
    std::vector<std::pair<int, SceneManager::UnloadListener>> unloadListeners;
    int nextListenerId = 1;
};

SceneWorld& World() {
    // Built on first use, so builders can be registered from static initialisers in other source
    // files.
    static SceneWorld world;
    return world;
}
}  // namespace

AwakeBatch::AwakeBatch() {
    ++World().batchDepth;
}
AwakeBatch::~AwakeBatch() {
    // With two nested batches the inner end takes the depth from 2 to 1 and wakes nothing; the
    // outer end reaches 0 and wakes everything collected by both.
    if (--World().batchDepth == 0) SceneManager::EndBatch();
}

bool SceneManager::DeferAwake(Component& component) {
    if (World().batchDepth == 0) return false;
    component.m_awakeDeferred = true;
    World().deferredAwake.emplace_back(&component);
    return true;
}

void SceneManager::EndBatch() {
    // Waking may start new batches (a prefab built in Awake); those wake on their own.
    auto waiting = std::move(World().deferredAwake);
    World().deferredAwake.clear();
    // All marks are cleared before anything wakes, so no component in the list still counts as
    // deferred when the first hooks run.
    for (auto& ref : waiting)
        if (Component* c = ref.get()) c->m_awakeDeferred = false;
    // Each Ref is read again, because waking one component may free a later one.
    for (auto& ref : waiting)
        if (Component* c = ref.get()) c->RefreshLifecycle();
}

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    World().builders[name] = std::move(builder);
}

bool SceneManager::HasBuilder(const std::string& name) {
    return World().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::BuilderNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : World().builders) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasBuilder(name)) {
        Log::Error("scene '" + name + "' cannot be loaded: no such scene");
        return;
    }
    // The last valid request in a frame wins: asking for A, then B, loads only B. An unknown name
    // leaves an earlier request in place.
    World().pendingLoad = name;
}

bool SceneManager::isLoadPending() {
    return !World().pendingLoad.empty();
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = World().builders.find(name);
    if (it == World().builders.end()) {
        Log::Error("scene '" + name + "' cannot be loaded: no such scene");
        return false;
    }
    Builder builder = it->second;  // a builder may register others while it runs
    // Only marks objects and runs their hooks. RunDestroys then flushes whatever those hooks
    // queued, before any memory is freed.
    for (auto* root : World().active->GetRootGameObjects()) DestroySubtree(*root);
    RunDestroys();
    // Kept objects destroyed in the flush above are not freed here; removalPending stays set, so
    // the next EndOfFrame frees them.
    World().active->RemoveDestroyed();
    // Listeners run while the old scene is still the one GetActiveScene returns.
    NotifyUnloaded(Unloaded::ActiveScene);
    World().active = std::make_unique<Scene>(name);
    {
        // The inner scope closes the batch right after the build, so unless an outer batch is
        // open, components wake with the whole scene in place and before the load is counted.
        AwakeBatch batch;
        builder(*World().active);
    }
    ++World().loads;
    Log::Info("scene '" + name + "' loaded");
    return true;
}

Scene& SceneManager::GetActiveScene() {
    return *World().active;
}
Scene& SceneManager::PersistentScene() {
    return *World().persistent;
}
std::array<Scene*, 2> SceneManager::LoadedScenes() {
    return {World().persistent.get(), World().active.get()};
}
int SceneManager::loadCount() {
    return World().loads;
}

void SceneManager::QueueDestroy(GameObject& object) {
    // Nothing happens to the object until the next flush. Queuing it twice is harmless, as the
    // second pass finds it already marked.
    World().objectsToDestroy.emplace_back(&object);
}
void SceneManager::QueueDestroy(Component& component) {
    World().componentsToDestroy.emplace_back(&component);
}

void SceneManager::DestroyComponent(Component& c) {
    if (c.m_destroying) return;
    bool wasLive = c.m_live;
    // Marked before any hook runs, so a hook that leads back here returns at once and no hook runs
    // twice.
    c.m_destroying = true;
    World().removalPending = true;
    c.m_live = false;
    c.StopAllRoutines();
    // Liveness was read before being cleared: a component that woke but is not live now skips
    // OnDisable and still hears OnDestroy.
    if (wasLive) c.Invoke("OnDisable", [&] { c.OnDisable(); });
    // Only components that woke hear OnDestroy, as only they could have set anything up.
    if (c.m_awoken) c.Invoke("OnDestroy", [&] { c.OnDestroy(); });
}

void SceneManager::DestroySubtree(GameObject& object) {
    if (object.m_destroying) return;
    object.m_destroying = true;
    World().removalPending = true;
    // Children go first, the way a tree is taken down.
    std::vector<Transform*> children = object.transform().children();
    // Walks a copy of the child list, since a hook may reparent objects and change the original.
    for (Transform* child : children) DestroySubtree(child->gameObject());
    // Indexed, with the size read each turn, so the loop stays valid if a hook adds a component,
    // which is then destroyed as well.
    for (size_t i = 0; i < object.m_components.size(); ++i)
        DestroyComponent(*object.m_components[i]);
}

void SceneManager::RunDestroys() {
    // Destroys asked for by OnDestroy hooks run in the same flush.
    while (!World().objectsToDestroy.empty() || !World().componentsToDestroy.empty()) {
        // Each queue is taken out before it is processed; requests made by hooks land in the
        // emptied queue and are handled by another turn of the outer loop.
        auto objects = std::move(World().objectsToDestroy);
        World().objectsToDestroy.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) DestroySubtree(*o);
        auto components = std::move(World().componentsToDestroy);
        World().componentsToDestroy.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) DestroyComponent(*c);
    }
}

void SceneManager::EndOfFrame() {
    // Comes before the pending load is looked at, so a LoadScene called from OnDestroy is still
    // honoured this frame.
    RunDestroys();
    if (World().removalPending) {
        World().removalPending = false;  // what the frees below mark waits for the next frame
        World().persistent->RemoveDestroyed();
        World().active->RemoveDestroyed();
    }
    if (!World().pendingLoad.empty()) {
        // The request is taken out first, so a LoadScene made while the new scene builds or wakes
        // is kept for the end of the next frame.
        std::string name = std::move(World().pendingLoad);
        World().pendingLoad.clear();
        LoadSceneNow(name);
    }
}

void SceneManager::UnloadAll() {
    World().pendingLoad.clear();
    for (Scene* scene : LoadedScenes())
        for (auto* root : scene->GetRootGameObjects()) DestroySubtree(*root);
    RunDestroys();
    World().persistent->RemoveDestroyed();
    World().active->RemoveDestroyed();
    // The persistent scene object is emptied and kept, while the active one is replaced.
    World().active = std::make_unique<Scene>("Untitled");
    World().deferredAwake.clear();
    World().loads = 0;
    NotifyUnloaded(Unloaded::Everything);
}

int SceneManager::AddUnloadListener(UnloadListener listener) {
    // Ids count up and are not reused, so removing an id twice cannot drop someone else's
    // listener.
    const int id = World().nextListenerId++;
    World().unloadListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveUnloadListener(int id) {
    auto& listeners = World().unloadListeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::NotifyUnloaded(Unloaded what) {
    // A copy: a listener may add or remove listeners while it runs.
    const auto listeners = World().unloadListeners;
    // Because of the copy, a listener removed during this round is still called in it, and one
    // added is first called in the next.
    for (const auto& [id, listener] : listeners) listener(what);
}

}  // namespace engine
