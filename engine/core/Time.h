#pragma once
// Frame timing, read by every component. The frame loop writes the times and the frame count;
// timeScale is the game's own (pause and a rewarded video freeze it, the deaths slow it), and
// the frame loop reads it at the start of each frame.

namespace engine {

struct Time {
    /// Seconds the current frame advanced the game: real frame time (at most 0.1 s) times
    /// timeScale. 0 while the game is frozen.
    static inline float deltaTime = 0;
    /// The same frame time before timeScale.
    static inline float unscaledDeltaTime = 0;
    /// Scaled seconds since start-up; what WaitForSeconds and tweens count.
    static inline double time = 0;
    /// Unscaled seconds since start-up; what WaitForSecondsRealtime counts.
    static inline double unscaledTime = 0;
    /// Seconds of the process's life, advancing even while the application is paused.
    static inline double realtimeSinceStartup = 0;
    /// 1 is normal speed, 0 freezes physics, scaled routines, tweens and deltaTime.
    static inline float timeScale = 1;
    /// Frames begun since start-up; the first frame is 1, scene building happens at 0.
    static inline int frameCount = 0;
    /// The physics step.
    static inline float fixedDeltaTime = 0.02f;

    /// Back to the values of a process that has not run a frame (tests, new runs).
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
        fixedDeltaTime = 0.02f;
    }
};

}  // namespace engine
