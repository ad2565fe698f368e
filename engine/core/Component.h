#pragma once
// The base of every behaviour attached to a game object, with the engine's lifecycle hooks.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

/// Identifies a started routine for StopRoutine; 0 is "none".
using RoutineId = int;

/// Hooks, all no-ops by default, in the order the engine calls them:
/// Awake (once, when the object is first active), OnEnable (each time it becomes active and
/// enabled), Start (once, at the next frame's start step), Update and LateUpdate (each frame
/// while active and enabled), the physics callbacks (after each physics step), the
/// application's pause, focus and quit, OnDisable, and OnDestroy (at the end of the frame in
/// which Destroy was asked for, or when its scene unloads).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    bool IsEnabled() const { return m_enabled; }
    /// Enabling and disabling call OnEnable and OnDisable while the object is active.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not being destroyed.
    bool isActiveAndEnabled() const { return m_live; }

    /// Runs the routine now up to its first wait; it then belongs to this component and is
    /// dropped without resuming when the component is disabled or destroyed, or on
    /// StopAllRoutines. Starting one on an inactive component logs a warning and drops it.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    /// Routines that have not finished.
    int runningRoutineCount() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The type's name, for log lines.
    std::string typeName() const;

    // Called by the engine.
    bool hasStarted() const { return m_started; }
    bool isDestroying() const { return m_destroying; }
    /// Calls a hook, turning an exception into an error line so that one failing
    /// component does not stop the frame for every other.
    template <class Fn>
    void Invoke(const char* hook, Fn&& fn);
    // Inline, for the frame loop asks every component every frame and most have nothing to do.
    void RunStart() {
        if (!m_started && m_live) StartNow();
    }
    void TickRoutines() {
        if (!m_routines.empty() && m_live) ResumeRoutines();
    }
    /// Brings Awake, OnEnable and OnDisable in line with the enabled flag and the object.
    void RefreshLifecycle();

    /// The per-frame hooks a component type overrides, noted when it is added, so that the
    /// frame loop does not call the empty ones of every component every frame.
    enum Hook : unsigned char { kStartHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    unsigned char overriddenHooks() const { return m_hooks; }
    template <class T>
    static constexpr unsigned char HooksOf();
    /// Components, of every scene, whose list of routines is not empty: the frame loop
    /// skips its routine step when there are none, and visits only these when there are.
    static int routineOwnerCount() { return static_cast<int>(RoutineOwnerList().size()); }
    static const std::vector<Component*>& routineOwners() { return RoutineOwnerList(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class FrameLoop;  // notes each component's place in its walk
    void ReportException(const char* hook, const char* what);
    void StartNow();
    void ResumeRoutines();
    void DropFinishedRoutines();

    struct RoutineSlot {
        Routine routine;
        RoutineId id = 0;
        bool cancelled = false;
    };

    void JoinRoutineOwners();
    void LeaveRoutineOwners();

    // Never destroyed: a component that outlives the statics (one freed at exit) may still
    // leave it.
    static std::vector<Component*>& RoutineOwnerList() {
        static auto* owners = new std::vector<Component*>();
        return *owners;
    }

    GameObject* m_gameObject = nullptr;
    // A type whose hooks are not known (none is, yet, while it is built) has them all.
    unsigned char m_hooks = kStartHook | kUpdateHook | kLateUpdateHook;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_awakeDeferred = false;
    bool m_live = false;
    bool m_started = false;
    bool m_destroying = false;
    int m_routinesRunning = 0;  // routines of this component inside resume right now
    std::vector<std::unique_ptr<RoutineSlot>> m_routines;
    size_t m_ownerSlot = 0;  // its place in RoutineOwnerList while m_routines holds any
    // Set by the frame loop that last listed it: which listing, and its place in that walk.
    unsigned long long m_walkListing = 0;
    size_t m_walkIndex = 0;
};

// A hook that T does not declare, nor any class between it and Component, is found in
// Component: its address is then a pointer to a member of Component. A hook the test cannot
// read (declared private, overloaded) counts as overridden.
template <class T>
constexpr unsigned char Component::HooksOf() {
    using Hook = void (Component::*)();
    unsigned char hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Hook>; })
        hooks |= kStartHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; })
        hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
        hooks |= kLateUpdateHook;
    return hooks;
}

template <class Fn>
void Component::Invoke(const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportException(hook, e.what());
    }
}

}  // namespace engine
