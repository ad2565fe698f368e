#pragma once
// One frame of the game, in one fixed order:
//   1. input: queued platform events become this frame's pointer and key state, then the
//      application's pause and focus events are delivered, then work that worker threads
//      handed to the main thread runs;
//   2. time: deltaTime = real frame time (at most 0.1 s) x timeScale;
//   3. fixed steps: scaled time accumulates; each fixedDeltaTime runs one physics step
//      (which dispatches its contacts);
//   4. Start for components that have not started;
//   5. the interface hears the pointer (presses, clicks, drags), then Update;
//   6. routines resume, then tweens advance;
//   7. LateUpdate;
//   8. end of frame: destroys, then a pending scene load, then the stored settings this
//      frame changed are handed to the profile's writer as one commit (which it makes once
//      the event log's lines logged before them are in the log's file; the frame waits for
//      neither); OnApplicationQuit when asked;
//   9. render.
// While the application is paused (in the background) steps 3 to 7 are skipped: the game
// does not run, though the process's real time and the wall clock go on.
// Going to the background, losing focus and quitting wait until the profile is on disk;
// the event log is written by its own thread, never on this one.

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Component;
class GameObject;

class FrameLoop {
public:
    /// The physics world installs its step here; it receives fixedDeltaTime.
    std::function<void(float)> fixedStep;
    /// Drawing, skipped headless.
    std::function<void()> render;

    /// Runs one frame that took realSeconds of real time.
    void RunFrame(double realSeconds);
    /// True once a quit was asked for and the frame that saw it has ended.
    bool hasQuit() const { return m_quit; }
    /// Physics steps run since start-up.
    long fixedStepCount() const { return m_fixedSteps; }

private:
    // One component of the frame's walk, with what the passes ask of it without reading the
    // component itself.
    struct Entry {
        Component* component;
        unsigned object;  // index into m_objects
        unsigned char hooks;
        bool started;
    };

    void AdvanceTime(double realSeconds);
    void RunFixedSteps();
    void RunComponents();
    void TakeSnapshot();
    void ListComponents();
    template <class Any, class Wants, class Visit>
    void Walk(Any any, Wants wants, Visit visit);
    void TickRoutines();

    // The objects the frame walks, taken from the scenes when they last changed, and their
    // components in walking order; both are kept from frame to frame while nothing is added,
    // moved or freed, and reuse their memory when something is.
    std::vector<GameObject*> m_objects;
    std::vector<size_t> m_firstEntry;  // per object, where its components begin in m_entries
    std::vector<Entry> m_entries;
    unsigned long long m_snapshotVersion = ~0ull, m_listVersion = ~0ull;
    unsigned long long m_listing = 0;  // names the last listing, noted on its components
    std::vector<size_t> m_owners;      // the routine owners' places in m_entries, this step
    size_t m_unstarted = 0, m_updates = 0, m_lateUpdates = 0;

    double m_accumulator = 0;
    long m_fixedSteps = 0;
    bool m_quit = false;
};

}  // namespace engine
