#pragma once
// The hint step of the first level's tutorial, and the pointers and captions the tutorial
// shows on the way: wait for the arrow, hold, let go, take the hint.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class TutorialHint : public engine::Component {
public:
    /// Set on its first frame; null once it is destroyed.
    static inline engine::Ref<TutorialHint>& instance = sceneContext.parts.tutorialHint;

    /// Points at btnHint.
    engine::Ref<engine::GameObject> arrowHint;
    /// The button the hint step waits for.
    engine::Ref<engine::Button> btnHint;
    /// Hidden once the tutorial's hint is taken.
    engine::Ref<engine::Text> txtVideoHint;
    /// The prompts on panelHint, each shown by one step and hidden by the others: the hand
    /// that says touch (imgTouch), the hand that says let go (imgDontTouch), the hero's "Nice!"
    /// (talk1) and his "Ready?" (talk2); set by BuildTutorial.
    engine::Ref<engine::Image> imgTouch, imgDontTouch, talk1, talk2;
    /// The prompts' holder (panelHint), and the first banner (panleTut1, "Watch the arrow
    /// swing above him"), hidden once the tutorial is done; set by BuildTutorial.
    engine::Ref<engine::GameObject> panelHint, panleTut1;
    /// The "Good angle!" caption beside the angle readout, shown by the aiming step; set by
    /// BuildTutorial.
    engine::Ref<engine::Text> txtAngel;
    /// The hint step has been shown.
    bool checkHintVideo = false;
    /// The player took the hint: the arrow may now stop between 40 and 50 degrees.
    bool checkTutAngel = false;

    void Start() override;
    void OnDestroy() override;

    /// After a landing while the tutorial runs: the hint step.
    void CheckTutorialHint();
    void ContentHint();
    /// The hint button was pressed: the hint is applied and the arrow's stops are eased.
    void ShowAngle();
    /// The arrow stopped: the hand shows where to hold.
    void ShowTutorialAngle();
    void CloseHint();
    /// The power is right: the hand lifts, let go.
    void ShowTutorialMass();

private:
    /// ShowAngle sits on btnHint's click list once, however many landings there are.
    bool m_showAngleAdded = false;
};

}  // namespace leverleap
