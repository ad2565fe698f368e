#pragma once
// The level screen as the level session drives it: the power and the score texts, and the
// game-over flow (the revive offer with its countdown ring and revive button, then the
// retry), and the caption saying that no video is available.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace leverleap {

class UIGameController : public engine::Component {
public:
    static inline engine::Ref<UIGameController> instance;

    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> GameOverPanel;
    engine::Ref<engine::GameObject> reviveButtonPanel;
    engine::Ref<engine::GameObject> retryButtonPanel;
    engine::Ref<engine::Image> reviveLoadingImage;
    /// The revive button inside the revive offer.
    engine::Ref<engine::Transform> revButt;
    /// The caption saying that no video is available; hidden until needed.
    engine::Ref<engine::Text> videoNotAvailableText;
    /// The stored level shown on the game-over panel.
    engine::Ref<engine::Text> endScore;
    /// The revive offer has been answered (taken, declined or run out).
    bool check = false;

    void Awake() override;
    void OnDestroy() override;
    /// The score text shows score in decimal.
    void ShowScore(int score);
    /// 1.2 s after a death: the revive offer when a lever was reached and this attempt is
    /// not a revive, else the retry.
    void CheckReviveButtonOnGameOver(int score);
    void ShowPanelGameOver();
    void ShowRevivePanel();
    /// Declines the revive offer.
    void NoThanksButtonClick();
    void skipRevive();
    void StartShowRetry();
    void ShowRetryPanel();
    /// The retry button: the level again.
    void OnResetClick();
    /// Shows the caption saying that no video is available.
    void ShowVideoNotAvailable();

private:
    engine::Routine CountDownTime();
};

}  // namespace leverleap
