#include "engine/app/FrameLoop.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr double kMaxFrameSeconds = 0.1;
constexpr int kMaxFixedStepsPerFrame = 10;  // a slow frame must not snowball

// Objects are never freed inside a frame (destroys wait for its end), so a list of
// pointers taken at the start of a step stays valid through it, and objects made during
// the step wait for the next one.
std::vector<GameObject*> SnapshotObjects() {
    std::vector<GameObject*> objects;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) objects.push_back(o.get());
    return objects;
}

template <class Fn>
void ForEachComponent(const std::vector<GameObject*>& objects, Fn fn) {
    for (GameObject* o : objects)
        for (size_t i = 0; i < o->components().size(); ++i) fn(*o->components()[i]);
}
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
    if ((!wasPaused && Application::isPaused()) || (wasFocused && !Application::isFocused()))
        SettingsStore::Flush();
    MainThread::Drain();
    AdvanceTime(realSeconds);

    if (!Application::isPaused()) {
        RunFixedSteps();
        auto objects = SnapshotObjects();
        ForEachComponent(objects, [](Component& c) { c.RunStart(); });
        EventSystem::Process();  // presses and clicks reach the interface before Update
        ForEachComponent(objects, [](Component& c) {
            if (c.isActiveAndEnabled() && c.hasStarted()) c.Invoke("Update", [&] { c.Update(); });
        });
        ForEachComponent(objects, [](Component& c) { c.TickRoutines(); });
        tween::Step();
        ForEachComponent(objects, [](Component& c) {
            if (c.isActiveAndEnabled() && c.hasStarted())
                c.Invoke("LateUpdate", [&] { c.LateUpdate(); });
        });
    }

    SceneManager::EndOfFrame();
    SettingsStore::EndFrame();  // this frame's changes, committed as one
    if (Application::isQuitRequested()) {
        Application::SendQuit();
        SettingsStore::Flush();
        m_quit = true;
        return;
    }
    if (render) render();
}

}  // namespace engine
