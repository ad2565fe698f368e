/*
 * Feeds a script's actions into the engine as simulated time passes. ApplyDue is meant to be
 * called once before each frame: it first lets go of what the previous call clicked or pressed,
 * then carries out the due actions in file order. Apply does the work for one action, with Place
 * turning a point or a named object into screen pixels. The first action that fails ends the call
 * with an error naming its line.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>

#include "app/Options.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace leverleap {

namespace {
// Frame times are sums of 0.01; an action at 1.0 belongs to the frame at 0.99999...
constexpr double kSlack = 1e-6;

// Scales by the screen size in force when the action is applied: on a 1920 x 1080 screen, (640,
// 360) becomes (960, 540).
engine::Vec2 FromReference(engine::Vec2 p) {
    return {p.x * static_cast<float>(engine::Screen::width) / 1280.0f,
            p.y * static_cast<float>(engine::Screen::height) / 720.0f};
}
}  // namespace

ScriptPlayer::ScriptPlayer(Script script, Dumper dumper)
    : m_script(std::move(script)), m_dumper(std::move(dumper)) {}

// The pointer leads into this player's own script, and is null once every action has been taken.
const ScriptAction* ScriptPlayer::nextAction() const {
    return m_next < m_script.actions.size() ? &m_script.actions[m_next] : nullptr;
}

bool ScriptPlayer::ApplyDue(double now, std::string& error) {
    // Releases go ahead of new actions, so a click is held from one call to the next and a click
    // due now starts with the pointer already released.
    if (m_releasePointer) {
        engine::Input::QueuePointerUp();
        m_releasePointer = false;
    }
    if (m_releaseKey) {
        engine::Input::QueueKey(*m_releaseKey, false);
        m_releaseKey.reset();
    }
    // Stops at the first action not yet due, so file order wins over time: with "at" 2 followed by
    // "at" 1, the second waits until 2 and then runs in the same call.
    while (m_next < m_script.actions.size() && m_script.actions[m_next].at <= now + kSlack) {
        // The cursor moves on before the action is tried, so a failed action is neither repeated
        // nor counted as pending.
        const ScriptAction& action = m_script.actions[m_next++];
        std::string why;
        if (!Apply(action, why)) {
            error = m_script.file + ":" + std::to_string(action.line) + ": " + why;
            return false;
        }
    }
    return true;
}

// A target is looked up when its action comes due, not when the script is read, so the object has
// to be active by then.
std::optional<engine::Vec2> ScriptPlayer::Place(const ScriptAction& action,
                                                std::string& why) const {
    if (action.point) return FromReference(*action.point);
    engine::GameObject* object = engine::GameObject::Find(action.target);
    if (!object) {
        why = "no active object named '" + action.target + "'";
        return std::nullopt;
    }
    // The locator can be replaced and may be empty; calling an empty std::function would throw, so
    // that case counts as having no place.
    std::optional<engine::Vec2> at = locator ? locator(*object) : std::nullopt;
    if (!at) why = "'" + action.target + "' has no place on the screen to press";
    return at;
}

// On failure only the reason is set; ApplyDue puts the file and line in front.
bool ScriptPlayer::Apply(const ScriptAction& a, std::string& why) {
    using Kind = ScriptAction::Kind;
    using App = ScriptAction::AppEvent;
    switch (a.kind) {
        case Kind::PointerDown: {
            auto at = Place(a, why);
            if (!at) return false;
            engine::Input::QueuePointerDown(*at);
            return true;
        }
        case Kind::PointerUp: {
            if (!a.point && a.target.empty()) {
                engine::Input::QueuePointerUp();
                return true;
            }
            auto at = Place(a, why);
            if (!at) return false;
            engine::Input::QueuePointerUp(*at);
            return true;
        }
        case Kind::Click: {
            auto at = Place(a, why);
            if (!at) return false;
            engine::Input::QueuePointerDown(*at);
            m_releasePointer = true;
            return true;
        }
        case Kind::Key:
            engine::Input::QueueKey(a.key, true);
            // Remembered so that the next ApplyDue queues the release, as for a click.
            m_releaseKey = a.key;
            return true;
        case Kind::App:
            switch (a.app) {
                case App::Pause:
                    engine::Application::QueuePause(true);
                    break;
                case App::Resume:
                    engine::Application::QueuePause(false);
                    break;
                case App::FocusLost:
                    engine::Application::QueueFocus(false);
                    break;
                case App::FocusGained:
                    engine::Application::QueueFocus(true);
                    break;
                case App::Quit:
                    engine::Application::QueueQuit();
                    break;
            }
            return true;
        case Kind::ClockShift:
            // Checked against the clock as it stands now, which earlier actions may have moved. A
            // refused shift leaves it untouched.
            if (!ShiftWithinClockYears(engine::Clock::Now(), a.clockSeconds)) {
                char seconds[32];
                // The plus flag shows the sign both ways, so 3600 reads "+3600", as in the script.
                std::snprintf(seconds, sizeof seconds, "%+g", a.clockSeconds);
                why = std::string("the clock moved by ") + seconds + " s would leave the years " +
                      std::to_string(kFirstClockYear) + " to " + std::to_string(kLastClockYear);
                return false;
            }
            engine::Clock::Advance(a.clockSeconds);
            return true;
        case Kind::ClockSet:
            // Needs no range test, since ReadAction has already held the date to the allowed
            // years.
            engine::Clock::SetNow(a.clockTime);
            return true;
        case Kind::AdFinish:
        case Kind::AdClose: {
            // The cast gives null when another ad network is installed, which is reported the same
            // way as no video showing.
            auto* ads = dynamic_cast<engine::SimulatedAdNetwork*>(&engine::Services::ads());
            if (!ads || !ads->isShowing()) {
                why = "no video is showing";
                return false;
            }
            if (a.kind == Kind::AdFinish)
                ads->Finish();
            else
                ads->Close();
            return true;
        }
        case Kind::Dump:
            // Written at once, while clicks and keys are merely queued, so a dump due together
            // with a click shows the state before the click.
            return m_dumper(a.dumpFile, why);
    }
    return true;
}

}  // namespace leverleap
