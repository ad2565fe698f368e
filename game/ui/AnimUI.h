#pragma once
// The interface's small tweens: a wobble and a pulse that draw the eye to a button, the
// revive button's endless pulse, a panel that grows open, and the level caption flying off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class AnimUI : public engine::Component {
public:
    /// The newest one, from its first frame.
    static inline engine::Ref<AnimUI>& instance = sceneContext.parts.animUI;

    /// Run-time budget the wobble and the hint pulse share: each turn adds one frame's
    /// time, so how many turns they make depends on the frame rate. Callers may reset it.
    float timer = 0;
    /// The level caption ShowLevel sends away.
    engine::Ref<engine::Transform> txtLevel;

    void Start() override;
    void OnDestroy() override;

    /// Wobbles obj by 5 degrees each way every 0.6 s while the budget (0.07) lasts, then
    /// leaves it upright.
    engine::Routine ShakeUIWatchVideo(engine::Ref<engine::Transform> obj);
    /// Pulses obj to 1.1 and back every 0.6 s while the budget (0.2) lasts.
    engine::Routine AnimBtnHint(engine::Ref<engine::Transform> obj);
    /// Pulses the revive button and its glow by 10 % in 1.5 s cycles, for ever; from the
    /// second cycle on the pulse is a routine of this component, whoever started the first.
    engine::Routine AnimReviveButton(engine::Ref<engine::Transform> revButt,
                                     engine::Ref<engine::Transform> bigGlow);
    /// Grows obj to full size in 0.5 s, from whatever scale it had.
    void OpenPanel(engine::Transform& obj);
    /// The level caption pulls back, then shoots 3.5 units up in 1 s.
    void ShowLevel();
};

}  // namespace leverleap
