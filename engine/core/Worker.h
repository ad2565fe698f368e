#pragma once
// Work handed to a thread of its own, where the build has threads. The browser's build has
// none (its page is served without cross-origin isolation): there the work runs at once on
// the caller's thread and the thread returned is empty, not joinable. Callers that join
// check joinable() first, as they must anyway.

#include <thread>
#include <utility>

namespace engine {

template <class Work>
std::thread StartWorker(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    std::forward<Work>(work)();
    return {};
#else
    return std::thread(std::forward<Work>(work));
#endif
}

}  // namespace engine
