#pragma once
// Work handed to the main thread by worker threads: queued from anywhere, run at the start
// of the next frame, in the order it was queued.

#include <functional>

namespace engine {

class MainThread {
public:
    /// Queues work for the main thread; safe from any thread.
    static void Post(std::function<void()> work);
    /// Runs what is queued, on the main thread (the frame loop's input step).
    static void Drain();
    /// Forgets queued work (a fresh run).
    static void Reset();
};

}  // namespace engine
