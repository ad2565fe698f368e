#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::tween {

namespace {
// Float frame times summed over a tween fall a hair short of its length (100 frames of
// 0.01f make 0.99999998 s); end a hair early rather than a frame late. The error grows with
// the span, so does the slack, staying far below a frame.
double Slack(double span) {
    return 1e-6 * (1.0 + span);
}
}  // namespace

Tween::Tween(Object& target, float seconds)
    : m_target(target),
      m_duration(std::max(0.0, static_cast<double>(seconds))),
      m_createdFrame(Time::frameCount) {}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    m_onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

bool Tween::Advance(double dt) {
    m_elapsed += dt;
    if (!m_begun) {
        if (m_elapsed + Slack(m_delay) < m_delay) return false;
        m_begun = true;
        Begin();
    }
    const double moving = m_elapsed - m_delay;
    if (moving + Slack(m_delay + m_duration) >= m_duration) {
        Finish();
        return true;
    }
    Apply(Evaluate(m_ease, static_cast<float>(moving / m_duration)));
    return false;
}

// The list of tweens and the step over it. Callbacks run inside the step may add tweens
// and kill them, so the step walks by index (the list may grow and move its pointers, never
// the tweens) and marks ended tweens, freeing them only once the walk is over.
class Runner {
public:
    static Tween& Add(std::unique_ptr<Tween> tween) {
        State().tweens.push_back(std::move(tween));
        return *State().tweens.back();
    }

    static void Step() {
        auto& state = State();
        const int frame = Time::frameCount;
        const double dt = static_cast<double>(Time::deltaTime);
        // Tweens made during the walk sit past `count` and wait for the next frame.
        const size_t count = state.tweens.size();
        state.stepping = true;
        for (size_t i = 0; i < count; ++i) {
            Tween* t = state.tweens[i].get();
            if (t->m_ended || t->m_createdFrame >= frame) continue;
            if (!t->m_target) {
                t->m_ended = true;  // its target is gone, and what it moved with it
                state.anyEnded = true;
                continue;
            }
            bool completed = false;
            bool ok = Guarded("advance", [&] { completed = t->Advance(dt); });
            if (ok && !completed) continue;
            t->m_ended = true;
            state.anyEnded = true;
            if (!ok) continue;
            if (auto done = std::move(t->m_onComplete)) Guarded("OnComplete", done);
        }
        state.stepping = false;
        Compact();
    }

    static int Kill(const Object& target) {
        int killed = 0;
        for (auto& t : State().tweens) {
            if (t->m_ended || t->m_target.get() != &target) continue;
            t->m_ended = true;
            ++killed;
        }
        if (killed > 0) State().anyEnded = true;
        if (!State().stepping) Compact();
        return killed;
    }

    static void KillAll() {
        for (auto& t : State().tweens) t->m_ended = true;
        State().anyEnded = true;
        if (!State().stepping) Compact();
    }

    static int ActiveCount() {
        return static_cast<int>(std::count_if(State().tweens.begin(), State().tweens.end(),
                                              [](auto& t) { return !t->m_ended && t->m_target; }));
    }

private:
    struct Tweens {
        std::vector<std::unique_ptr<Tween>> tweens;
        bool stepping = false;
        // Most steps end no tween; then the list need not be walked a second time.
        bool anyEnded = false;
    };
    static Tweens& State() {
        static Tweens state;
        return state;
    }
    static void Compact() {
        if (!std::exchange(State().anyEnded, false)) return;
        std::erase_if(State().tweens, [](auto& t) { return t->m_ended; });
    }
    // A throwing setter or callback ends its own tween with an error line, the way a
    // throwing hook does, and leaves every other tween running. False when it threw.
    template <class Fn>
    static bool Guarded(const char* what, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            Log::Error(std::string("tween ") + what + " failed: " + e.what());
            return false;
        }
    }
};

Tween& detail::Launch(std::unique_ptr<Tween> tween) {
    return Runner::Add(std::move(tween));
}

int Kill(const Object& target) {
    return Runner::Kill(target);
}
void Step() {
    Runner::Step();
}
void KillAll() {
    Runner::KillAll();
}
int ActiveCount() {
    return Runner::ActiveCount();
}

}  // namespace engine::tween
