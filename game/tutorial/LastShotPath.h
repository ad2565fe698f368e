#pragma once
// After a death, the next attempt shows the shot that failed: faint dots along the path the
// hero flew from that lever and a cross where it ended, drawn low (over the sky and the
// hills, under the levers, the hero and everything else), from the moment he aims from that
// lever again until his next launch.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class LastShotPath : public engine::Component {
public:
    static inline engine::Ref<LastShotPath>& instance = sceneContext.parts.lastShotPath;

    /// The failed shot, kept from one scene run to the next (in the run's state of the
    /// scene context, which only a fresh start clears).
    using Shot = SceneContext::FailedShot;
    static inline std::optional<Shot>& last = sceneContext.run.lastShot;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// The hero is launched from the landing part at x: his flight is sampled, and the
    /// shown path goes.
    void Launched(float fromLever);
    /// He landed: the flight is forgotten. He died: it is kept for the next attempt.
    void Landed();
    void Died();

    /// The dots and the cross, while shown.
    std::vector<engine::Ref<engine::GameObject>> shown;

private:
    void Show(const Shot& shot);
    void Hide();

    /// A flight is being sampled: set by Launched, cleared by Landed, Died and after four
    /// seconds of flight.
    bool m_recording = false;
    /// The last failed shot is shown for the aim in progress; cleared by LateUpdate while
    /// charging is not allowed.
    bool m_shownThisAim = false;
    /// Seconds of game time since the last sample; LateUpdate counts it.
    float m_sinceSample = 0;
    /// Seconds of game time since the launch; LateUpdate counts it.
    float m_flight = 0;
    /// The flight being sampled; begun by Launched, handed to last by Died.
    Shot m_current;
    /// Every dot made so far, in the order made, and the cross's two bars, made after the
    /// dots; hidden while not shown.
    std::vector<engine::Ref<engine::GameObject>> m_dots, m_cross;
};

}  // namespace leverleap
