#pragma once
// Runs the game without a window: fixed 0.01 s frames (100 a second), so that every run
// with the same inputs is the same run. Tests and command-line runs both drive the game
// through it.

#include "engine/app/FrameLoop.h"
#include "engine/core/Math.h"

namespace engine {

class HeadlessRunner {
public:
    static constexpr double kFrameSeconds = 0.01;

    /// Starts from a fresh engine state; the destructor tears the scenes down again.
    HeadlessRunner();
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    FrameLoop& loop() { return m_loop; }
    /// Runs frames; stops early once the game has quit.
    void Step(int frames = 1);
    /// Runs as many frames as cover this many seconds of simulated time.
    void StepSeconds(double seconds);
    /// Seconds of simulated time since start.
    double seconds() const;

private:
    FrameLoop m_loop;
};

/// Frames that cover a span of seconds at the headless rate, rounded to the nearest frame.
int FramesFor(double seconds);

}  // namespace engine
