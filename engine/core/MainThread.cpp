/*
 * Holds a queue of timed work that any thread may fill under a lock. Drain takes out what is due
 * and runs it in queued order on the calling thread.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {
struct Work {
    double due;
    std::function<void()> run;
};
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<Work>& Queue() {
    static std::vector<Work> queue;
    return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    // A due time of zero has passed once the clock reads zero or more.
    PostAt(0, std::move(work));
}

void MainThread::PostAt(double dueSeconds, std::function<void()> work) {
    std::lock_guard guard(Lock());
    Queue().push_back({dueSeconds, std::move(work)});
}

void MainThread::Drain() {
    std::vector<Work> due;
    {
        std::lock_guard guard(Lock());
        auto& queue = Queue();
        for (auto it = queue.begin(); it != queue.end();) {
            // With the clock at 2.0, work due at 1.5 or 2.0 is taken and work due at 2.5 stays
            // queued.
            if (it->due <= Time::realtimeSinceStartup) {
                due.push_back(std::move(*it));
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : due) w.run();  // outside the lock: work may post more, for a later frame
}

void MainThread::Reset() {
    std::lock_guard guard(Lock());
    Queue().clear();
}

}  // namespace engine
