/*
 * Drives a component through its hooks and runs the routines it owns. RefreshLifecycle compares
 * the enabled flag and the object's active state with m_live, and calls Awake, OnEnable or
 * OnDisable to close the gap. Routines start only while m_live is set, and going out of live
 * cancels them before OnDisable runs. Cancelling just marks a slot; DropFinishedRoutines frees the
 * marked ones once no routine of the component is running. A component is in the shared owner list
 * exactly while m_routines holds a slot.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
    if (!m_routines.empty()) LeaveRoutineOwners();
}

void Component::JoinRoutineOwners() {
    std::vector<Component*>& owners = RoutineOwnerList();
    m_ownerSlot = owners.size();
    owners.push_back(this);
}

// Removes in constant time by moving the last owner into the gap: when A leaves [A, B, C], the
// list becomes [C, B] and C's slot 0. The order of owners is therefore not kept.
void Component::LeaveRoutineOwners() {
    std::vector<Component*>& owners = RoutineOwnerList();
    Component* last = owners.back();
    owners[m_ownerSlot] = last;
    last->m_ownerSlot = m_ownerSlot;
    owners.pop_back();
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    RefreshLifecycle();
}

// Each flag is set before its hook runs, so a hook that calls SetEnabled comes back in here with
// the state up to date and does not repeat itself.
void Component::RefreshLifecycle() {
    if (m_destroying || m_awakeDeferred) return;
    bool objectActive = m_gameObject->activeInHierarchy();
    if (!objectActive) {
        if (m_live) {
            m_live = false;
            StopAllRoutines();
            Invoke("OnDisable", [&] { OnDisable(); });
        }
        return;
    }
    if (!m_awoken) {
        m_awoken = true;
        Invoke("Awake", [&] { Awake(); });
        // Awake may have destroyed the component or deactivated its object; OnEnable must not
        // follow then.
        if (m_destroying || !m_gameObject->activeInHierarchy()) return;
    }
    if (m_enabled && !m_live) {
        m_live = true;
        Invoke("OnEnable", [&] { OnEnable(); });
    } else if (!m_enabled && m_live) {
        m_live = false;
        StopAllRoutines();
        Invoke("OnDisable", [&] { OnDisable(); });
    }
}

void Component::StartNow() {
    // Set even when Start is not overridden or throws, so it is tried once only.
    m_started = true;
    if (m_hooks & kStartHook) Invoke("Start", [&] { Start(); });
}

RoutineId Component::StartRoutine(Routine routine) {
    static RoutineId nextId = 1;
    if (!m_live) {
        Log::Warning("routine not started: " + typeName() + " on '" + m_gameObject->name +
                     "' is inactive");
        return 0;
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->routine = std::move(routine);
    slot->id = nextId++;
    // Slots live on the heap, so this reference holds even if the routine starts others and
    // m_routines reallocates.
    RoutineSlot& s = *slot;
    if (m_routines.empty()) JoinRoutineOwners();
    m_routines.push_back(std::move(slot));
    ++m_routinesRunning;
    Invoke("routine", [&] {
        if (s.routine.Begin()) s.cancelled = true;
    });
    --m_routinesRunning;
    // Read before the sweep below, which may free the slot.
    RoutineId id = s.id;
    if (s.routine.done()) s.cancelled = true;
    if (s.cancelled) DropFinishedRoutines();  // a sweep per start would make starts quadratic
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto& slot : m_routines)
        if (slot->id == id) slot->cancelled = true;
    DropFinishedRoutines();
}

void Component::StopAllRoutines() {
    for (auto& slot : m_routines) slot->cancelled = true;
    DropFinishedRoutines();
}

int Component::runningRoutineCount() const {
    int n = 0;
    for (auto& slot : m_routines) n += slot->cancelled ? 0 : 1;
    return n;
}

void Component::DropFinishedRoutines() {
    // A routine may stop its own component's routines from inside; its frame must outlive
    // that call, so nothing is freed while one of them is running.
    if (m_routinesRunning > 0 || m_routines.empty()) return;
    std::erase_if(m_routines, [](const auto& slot) { return slot->cancelled; });
    // Reached only if the list held slots on entry, so the component leaves the owners once.
    if (m_routines.empty()) LeaveRoutineOwners();
}

void Component::ResumeRoutines() {
    size_t count = m_routines.size();  // routines started during this step wait a frame
    ++m_routinesRunning;
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *m_routines[i];
        // Also skips routines that an earlier one in this same step has stopped.
        if (slot.cancelled) continue;
        // Stays true if Tick throws a std::exception, so a failed routine is dropped rather than
        // resumed next frame.
        bool finished = true;
        Invoke("routine", [&] { finished = slot.routine.Tick(); });
        if (finished) slot.cancelled = true;
    }
    --m_routinesRunning;
    DropFinishedRoutines();
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; name already holds a copy, and freeing null
    // is harmless.
    std::free(demangled);
    return name;
}

void Component::ReportException(const char* hook, const char* what) {
    Log::Error(std::string("exception in ") + typeName() + "." + hook + " on '" +
               m_gameObject->name + "': " + what);
}

}  // namespace engine
