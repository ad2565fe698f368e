/*
 * Drives coroutines by polling. Each co_await records in the promise what is being waited for and
 * in which frame it began; Tick checks that record and resumes the body once it is satisfied. A
 * routine awaited by another is ticked through its parent, so only the outermost one needs ticking
 * from outside. Begin must come first, to run the body up to its first wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

// Waits end a little early rather than a frame late when float time lands just short.
static constexpr double kTimeSlack = 1e-6;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

// Destroying a suspended coroutine also destroys a child it is awaiting, because that Routine
// lives in its frame.
Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::Resume() {
    m_handle.resume();
    // The promise stored what the body threw; it is cleared before rethrowing so that it is
    // reported once.
    if (auto error = m_handle.promise().error) {
        m_handle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return m_handle.done();
}

bool Routine::Begin() {
    return done() || Resume();
}

bool Routine::Tick() {
    if (done()) return true;
    auto& p = m_handle.promise();
    using Wait = promise_type::Wait;
    switch (p.wait) {
        case Wait::Child:
            if (!p.child->Tick()) return false;
            break;  // the child ended: resume the parent in the same frame
        case Wait::Scaled:
            // The frame test holds back even a wait of 0 seconds: begun in frame 10, it can end in
            // frame 11 at the earliest.
            if (Time::frameCount <= p.suspendedFrame || Time::time + kTimeSlack < p.until)
                return false;
            break;
        case Wait::Realtime:
            if (Time::frameCount <= p.suspendedFrame || Time::unscaledTime + kTimeSlack < p.until)
                return false;
            break;
        case Wait::NextFrame:
            if (Time::frameCount <= p.suspendedFrame) return false;
            break;
        case Wait::Until:
            if (Time::frameCount <= p.suspendedFrame || !p.predicate()) return false;
            break;
        case Wait::None:
            break;
    }
    // Cleared before resuming, because the body may reach its next co_await inside Resume and
    // record a new wait.
    p.wait = Wait::None;
    p.predicate = nullptr;
    return Resume();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Scaled;
    until = Time::time + static_cast<double>(w.seconds);
    suspendedFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    until = Time::unscaledTime + static_cast<double>(w.seconds);
    suspendedFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    suspendedFrame = Time::frameCount;
    return {};
}

Routine::promise_type::UntilAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    // A predicate that already holds does not suspend: the body carries on in the same frame.
    if (w.predicate()) return {true};
    wait = Wait::Until;
    predicate = std::move(w.predicate);
    suspendedFrame = Time::frameCount;
    return {false};
}

bool Routine::promise_type::ChildAwaiter::await_ready() {
    // The child starts here, inside the parent's co_await. Only if it suspends does the parent
    // suspend too, leaving Tick a pointer to it.
    if (child.Begin()) return true;  // finished without waiting; errors propagate from here
    parent->wait = Wait::Child;
    parent->child = &child;
    return false;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    parent->child = nullptr;
}

}  // namespace engine
