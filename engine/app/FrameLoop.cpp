#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/EventLog.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr double kMaxFrameSeconds = 0.1;
constexpr int kMaxFixedStepsPerFrame = 10;  // a slow frame must not snowball
}  // namespace

void FrameLoop::AdvanceTime(double realSeconds) {
    ++Time::frameCount;
    Time::realtimeSinceStartup += realSeconds;
    bool running = !Application::isPaused();
    double frame = running ? std::clamp(realSeconds, 0.0, kMaxFrameSeconds) : 0.0;
    // The clocks add up in double: summing the float deltaTime would drift a frame late
    // over a long wait.
    double scaled = frame * static_cast<double>(Time::timeScale);
    Time::unscaledDeltaTime = static_cast<float>(frame);
    Time::deltaTime = static_cast<float>(scaled);
    Time::unscaledTime += frame;
    Time::time += scaled;
}

// Objects are never freed inside a frame (destroys wait for its end), so the objects listed
// at the start of a frame stay valid through it; objects made during the frame wait for the
// next one. Their components are walked in order, each object's list as it is when the walk
// reaches it: a component added to an object the walk has not passed yet is visited in the
// same walk, one added to an object it has passed in the next.
void FrameLoop::TakeSnapshot() {
    m_objects.clear();
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) m_objects.push_back(o.get());
    m_snapshotVersion = Scene::contentVersion();
    ListComponents();
}

void FrameLoop::ListComponents() {
    // Listings are named across every frame loop, so a place noted by another is not taken
    // for one of this walk's.
    static unsigned long long listings = 0;
    m_listing = ++listings;
    m_entries.clear();
    m_firstEntry.clear();
    m_unstarted = m_updates = m_lateUpdates = 0;
    for (unsigned k = 0; k < m_objects.size(); ++k) {
        m_firstEntry.push_back(m_entries.size());
        for (auto& c : m_objects[k]->components()) {
            const unsigned char hooks = c->overriddenHooks();
            c->m_walkListing = m_listing;
            c->m_walkIndex = m_entries.size();
            m_entries.push_back({c.get(), k, hooks, c->hasStarted()});
            m_unstarted += c->hasStarted() ? 0 : 1;
            m_updates += (hooks & Component::kUpdateHook) ? 1 : 0;
            m_lateUpdates += (hooks & Component::kLateUpdateHook) ? 1 : 0;
        }
    }
    m_listVersion = Scene::contentVersion();
}

// Visits the components that want it. any() says, once the list is up to date, whether one
// may: most frames start nothing and run no routine, and most components have no LateUpdate.
template <class Any, class Wants, class Visit>
void FrameLoop::Walk(Any any, Wants wants, Visit visit) {
    if (Scene::contentVersion() != m_listVersion) ListComponents();
    if (!any()) return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!wants(m_entries[i])) continue;
        visit(m_entries[i]);
        if (Scene::contentVersion() == m_listVersion) continue;
        // The hook added a component or an object, or moved one: the walk goes on from the
        // component after this one, over the frame's objects as they are now.
        const unsigned object = m_entries[i].object;
        const size_t index = i - m_firstEntry[object];
        ListComponents();
        i = m_firstEntry[object] + index;
    }
}

// Routines run in the walk's order, as if every component were visited; only the owners
// are. A routine started during the step waits for the next one wherever its component
// stands, so the owners are taken once, at the start; the frame's components stay where
// they are until its end, whatever the routines add or destroy.
void FrameLoop::TickRoutines() {
    if (Component::routineOwnerCount() == 0) return;
    if (Scene::contentVersion() != m_listVersion) ListComponents();
    m_owners.clear();
    for (Component* c : Component::routineOwners())
        if (c->m_walkListing == m_listing) m_owners.push_back(c->m_walkIndex);
    std::sort(m_owners.begin(), m_owners.end());
    for (size_t i : m_owners) m_entries[i].component->TickRoutines();
}

void FrameLoop::RunComponents() {
    if (Scene::contentVersion() != m_snapshotVersion) TakeSnapshot();
    Walk([this] { return m_unstarted > 0; }, [](const Entry& e) { return !e.started; },
         [this](Entry& e) {
             e.component->RunStart();
             if (e.component->hasStarted()) {
                 e.started = true;
                 --m_unstarted;
             }
         });
    EventSystem::Process();  // presses and clicks reach the interface before Update
    // Components start only in the step above, so an entry's started flag is the
    // component's until the next frame.
    Walk([this] { return m_updates > 0; },
         [](const Entry& e) { return e.started && (e.hooks & Component::kUpdateHook); },
         [](Entry& e) {
             Component& c = *e.component;
             if (c.isActiveAndEnabled() && c.hasStarted()) c.Invoke("Update", [&] { c.Update(); });
         });
    TickRoutines();
    tween::Step();
    Walk([this] { return m_lateUpdates > 0; },
         [](const Entry& e) { return e.started && (e.hooks & Component::kLateUpdateHook); },
         [](Entry& e) {
             Component& c = *e.component;
             if (c.isActiveAndEnabled() && c.hasStarted())
                 c.Invoke("LateUpdate", [&] { c.LateUpdate(); });
         });
}

void FrameLoop::RunFixedSteps() {
    m_accumulator +=
        static_cast<double>(Time::unscaledDeltaTime) * static_cast<double>(Time::timeScale);
    const double step = static_cast<double>(Time::fixedDeltaTime);
    int steps = 0;
    while (m_accumulator + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        m_accumulator -= step;
        ++steps;
        ++m_fixedSteps;
        if (fixedStep) fixedStep(Time::fixedDeltaTime);
    }
    if (steps == kMaxFixedStepsPerFrame) m_accumulator = 0;
}

void FrameLoop::RunFrame(double realSeconds) {
    if (m_quit) return;
    Input::BeginFrame();
    const bool wasPaused = Application::isPaused(), wasFocused = Application::isFocused();
    Application::DeliverEvents();
    // Going to the background may be the last the process sees: what the components stored
    // on hearing it is on disk before the frame goes on.
    if ((!wasPaused && Application::isPaused()) || (wasFocused && !Application::isFocused())) {
        SettingsStore::Flush();
        EventLog::FlushSoon();  // the log's writer is told; the frame does not wait for it
    }
    MainThread::Drain();
    AdvanceTime(realSeconds);

    if (!Application::isPaused()) {
        RunFixedSteps();
        RunComponents();
    }

    const int loads = SceneManager::loadCount();
    SceneManager::EndOfFrame();
    // A new scene starts its physics clock afresh: how long the last one ran must not
    // decide whether its first frame steps the world.
    if (SceneManager::loadCount() != loads) m_accumulator = 0;
    // This frame's changes, committed as one by the profile's writer once the log's lines
    // logged before them are in its file (EventLog): the frame waits for neither.
    SettingsStore::EndFrame();
    if (Application::isQuitRequested()) {
        Application::SendQuit();
        SettingsStore::Flush();
        EventLog::Flush();  // what the quit logged is in the file, or a stuck disk let go
        m_quit = true;
        return;
    }
    if (render) render();
}

}  // namespace engine
