#pragma once
// The level screen as the level session and the hero drive it: the level, gem, angle,
// power and score texts, the two typed tutorial captions, and everything after a death: the
// game-over panel, the revive offer with its countdown ring, then the retry with its timed
// sounds and sliding score, and the buttons back into the level or home.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class UIGameController : public engine::Component {
public:
    /// Flies in the caption saying that no video is available (trigger "Fly").
    engine::Ref<engine::Animator> notLoadVideoTextAnimator;
    /// The caption saying that no video is available; hidden until needed.
    engine::Ref<engine::Text> videoNotAvailableText;
    /// The scene-opening transition (trigger "Open").
    engine::Ref<engine::Animator> sceneTransitionNewAnimator;
    /// The one level screen, overwritten by each new one.
    static inline engine::Ref<UIGameController>& instance = sceneContext.parts.uiGameController;
    /// The charge; the level session writes it.
    engine::Ref<engine::Text> powerText;
    /// Target levers reached in this attempt.
    engine::Ref<engine::Text> scoreText;
    /// The profile's gems.
    engine::Ref<engine::Text> gemText;
    /// The revive offer: revive button, its glow, the countdown ring.
    engine::Ref<engine::GameObject> reviveButtonPanel;
    /// The retry and home buttons after a final death.
    engine::Ref<engine::GameObject> retryButtonPanel;
    /// The countdown ring, a radial fill.
    engine::Ref<engine::Image> reviveLoadingImage;
    /// The level number, on the game-over panel.
    engine::Ref<engine::Text> endScore;
    /// The game-over panel; set by BuildLevelInterface, shown by ShowPanelGameOver.
    engine::Ref<engine::GameObject> GameOverPanel;
    /// The aiming caption's panel; set by BuildLevelInterface, shown by ShowTutorialAngle.
    engine::Ref<engine::GameObject> panelTutorialAngle;
    /// The charging caption's panel; set by BuildLevelInterface, shown by ShowTutorialMass.
    engine::Ref<engine::GameObject> panelTutorialMass;
    /// "Level: " and the level number.
    engine::Ref<engine::Text> txtLevel;
    /// The launch angle in whole degrees.
    engine::Ref<engine::Text> txtAngle;
    /// The height the score image slides to.
    engine::Ref<engine::Transform> posInfo;
    /// The revive button and the glow behind it, pulsed together.
    engine::Ref<engine::Transform> revButt;
    /// The glow behind the revive button, pulsed with it; set by BuildLevelInterface.
    engine::Ref<engine::Transform> bigGlow;
    /// The score image that slides in on the retry panel.
    engine::Ref<engine::Transform> imgScore;
    /// Hidden at game over: the pause button, the hint button and the gem icon (which is
    /// also where collected gems fly to).
    engine::Ref<engine::GameObject> imgPause;
    /// The hint button's object; set by BuildLevelInterface, hidden by ShowPanelGameOver.
    engine::Ref<engine::GameObject> imgHint;
    /// The gem counter with its icon, where gems fly to; set by BuildLevelInterface.
    engine::Ref<engine::GameObject> imgCoin;
    /// Shown 0.4 s into the retry.
    engine::Ref<engine::GameObject> animGameOver;
    /// The aiming caption, typed with the text the hidden hideTxtTuto1 holds.
    engine::Ref<engine::Text> txtTuto1;
    /// Hidden: the aiming caption's full text, typed into txtTuto1; set by BuildLevelInterface.
    engine::Ref<engine::Text> hideTxtTuto1;
    /// The charging caption, the same way.
    engine::Ref<engine::Text> txtTuto2;
    /// Hidden: the charging caption's full text, typed into txtTuto2; set by BuildLevelInterface.
    engine::Ref<engine::Text> hideTxtTuto2;
    /// The revive offer has been given up; stops the countdown.
    bool check = false;
    /// The win banner: "Level complete", the level's number, the gems taken in it.
    engine::Ref<engine::GameObject> levelComplete;
    /// The banner's level line; set by BuildLevelInterface, written by ShowLevelComplete.
    engine::Ref<engine::Text> levelCompleteNumber;
    /// The banner's "+gems" count; set by BuildLevelInterface, written by ShowLevelComplete.
    engine::Ref<engine::Text> levelCompleteGems;
    /// The canvas's holder of the short pop-ups over the level ("+10" where a gem was
    /// taken); a caption template, hidden, cloned for each.
    engine::Ref<engine::Text> popUpTemplate;
    /// Gems paid by the gems taken in this scene run.
    int gemsTaken = 0;

    void Awake() override;
    /// The opening transition, and the gem and level texts.
    void Start() override;
    void OnDestroy() override;

    void ShowGems();
    void ShowAngle(int value);
    void ShowScore(int score);
    /// Shows the aiming caption's panel and types the caption out in 1.5 s.
    void ShowTutorialAngle();
    /// Stops the typing and hides the panel.
    void CloseTutorialAngle();
    void ShowTutorialMass();
    void CloseTutorialMass();

    /// 1.2 s after a death: the revive offer when a lever was reached and this attempt is
    /// not a revive, else the retry.
    void CheckReviveButtonOnGameOver(int score);
    void ShowPanelGameOver();
    /// The retry panel goes, the revive offer comes 0.3 s later.
    void ShowRevivePanel();
    /// Declines the revive offer; nothing once the offer is given up.
    void NoThanksButtonClick();
    void skipRevive();
    void StartShowRetry();
    /// The final game-over sequence: once per scene, however many ways lead to it.
    void ShowRetryPanel();
    /// The score image slides to posInfo's height.
    void AnimScore();
    void CloseRevivePanelAndShowRetry();
    void ClosePanelGameOver();
    /// The retry button: the level again, as an ordinary attempt.
    void OnResetClick();
    /// The home button.
    void OnMainMenuClick();
    /// Shows the caption saying that no video is available.
    void ShowVideoNotAvailable();

    /// A gem taken at `where` (world) paid `payout`: counted, and "+payout" rises there.
    void GemTaken(engine::Vec3 where, int payout);
    /// A short caption rising and fading over a world point.
    void PopUp(engine::Vec3 where, const std::string& caption, engine::Color colour);
    /// The moment of the win: the banner with the finished level's number and the gems
    /// taken in it, popping in.
    void ShowLevelComplete(int level);

private:
    engine::Routine CountDownTime();
    void ShowTutorial(engine::GameObject* panel, engine::Text* typed, const engine::Text* full);
    void CloseTutorial(engine::GameObject* panel, engine::Text* typed);
    /// Runs action after delay, as a routine of this screen that the buttons cancel.
    void After(float delay, std::function<void()> action);

    /// Set by ShowRetryPanel the first time, so that the retry runs once per scene.
    bool m_retryShown = false;
};

}  // namespace leverleap
