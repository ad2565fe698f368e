#pragma once
// Applies a script's actions to a running game, frame by frame.

#include <functional>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace leverleap {

class ScriptPlayer {
public:
    /// Where on the screen (pixels) an object is, for "target" and "click": by default the
    /// centre of its interface rect, or of its sprite seen through the main camera.
    using Locator = std::function<std::optional<engine::Vec2>(engine::GameObject&)>;
    static inline Locator locator = engine::EventSystem::ScreenPointOf;

    /// Writes the state dump to a file; false (with error set) when it cannot.
    using Dumper = std::function<bool(const std::string& file, std::string& error)>;

    ScriptPlayer(Script script, Dumper dumper);

    /// Applies every action due at this simulated time (seconds since the start), before
    /// the frame that begins at it runs. False on an action that cannot be carried out,
    /// with error = "FILE:LINE: reason".
    bool ApplyDue(double now, std::string& error);
    /// Actions that never came due, for a warning at the end of a run.
    int pendingCount() const { return static_cast<int>(m_script.actions.size() - m_next); }
    const ScriptAction* nextAction() const;

private:
    bool Apply(const ScriptAction& action, std::string& why);
    std::optional<engine::Vec2> Place(const ScriptAction& action, std::string& why) const;

    Script m_script;
    Dumper m_dumper;
    size_t m_next = 0;
    bool m_releasePointer = false;  // a click's release, on the next frame
    std::optional<engine::KeyCode> m_releaseKey;
};

}  // namespace leverleap
