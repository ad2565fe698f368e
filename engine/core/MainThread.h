#pragma once
// Work handed to the main thread: queued from anywhere, run at the start of a frame, in the
// order it was queued.

#include <functional>

namespace engine {

class MainThread {
public:
    /// Queues work for the start of the next frame; safe from any thread.
    static void Post(std::function<void()> work);
    /// Queues work for the first frame that starts once Time::realtimeSinceStartup has
    /// passed dueSeconds. A result delivered at a fixed time keeps headless runs the same
    /// however fast the machine is.
    static void PostAt(double dueSeconds, std::function<void()> work);
    /// Runs what is due, on the main thread (the frame loop's input step).
    static void Drain();
    /// Forgets queued work (a fresh run).
    static void Reset();
};

}  // namespace engine
