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
//      frame changed go to the profile as one commit; OnApplicationQuit when asked;
//   9. render.
// While the application is paused (in the background) steps 3 to 7 are skipped: the game
// does not run, though the process's real time and the wall clock go on.
// Going to the background, losing focus and quitting wait until the profile is on disk.

#include <functional>

namespace engine {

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
    void AdvanceTime(double realSeconds);
    void RunFixedSteps();
    double m_accumulator = 0;
    long m_fixedSteps = 0;
    bool m_quit = false;
};

}  // namespace engine
