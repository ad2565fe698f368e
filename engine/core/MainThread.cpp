#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard guard(Lock());
    Queue().push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard guard(Lock());
        work.swap(Queue());
    }
    for (auto& w : work) w();  // outside the lock: work may post more, for the next frame
}

void MainThread::Reset() {
    std::lock_guard guard(Lock());
    Queue().clear();
}

}  // namespace engine
