#pragma once
// Timed routines: C++20 coroutines owned by the component that starts them.
//
//     Routine Blink() {
//         co_await WaitForSeconds(1.2f);   // scaled time: frozen while timeScale is 0
//         light.SetActive(false);
//     }
//     StartRoutine(Blink());
//
// A routine runs at once up to its first wait. Its waits end at the routine step of a later
// frame (the routine step of the frame order in engine/app/FrameLoop.h), never in the frame that
// began them.

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

/// Waits this many seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
/// Waits this many seconds of unscaled time: runs on while timeScale is 0.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
/// Waits for the next frame's routine step.
struct NextFrame {};
/// Waits until the predicate holds; it is tested now, then once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    /// Runs the routine from its start to its first wait. True when it has already finished.
    bool Begin();
    /// Resumes the routine if its wait is over. True when it has finished. An exception
    /// thrown inside the routine comes out of here.
    bool Tick();

private:
    explicit Routine(Handle h) : m_handle(h) {}
    bool Resume();
    Handle m_handle;
};

struct Routine::promise_type {
    enum class Wait { None, Scaled, Realtime, NextFrame, Until, Child };
    Wait wait = Wait::None;
    double until = 0;
    int suspendedFrame = 0;
    std::function<bool()> predicate;
    Routine* child = nullptr;  // lives in this coroutine's frame while awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    struct UntilAwaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    UntilAwaiter await_transform(WaitUntil w);
    /// A routine awaited inside another runs as part of it, its waits in its place.
    struct ChildAwaiter {
        Routine child;
        promise_type* parent;
        bool await_ready();
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume();
    };
    ChildAwaiter await_transform(Routine&& awaited) { return {std::move(awaited), this}; }
};

}  // namespace engine
