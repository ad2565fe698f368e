/*
 * Runs the end of an attempt on screen. CheckReviveButtonOnGameOver picks the path: straight to
 * the retry, or to the revive offer with its countdown running as a coroutine. Declining and
 * running out of time meet in skipRevive, which leads to the same retry. The check flag ties these
 * together: once it is set, the countdown ends without acting.
 */
#include "game/ui/UIGameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Helper.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/Player.h"
#include "game/progress/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/world/AudioManager.h"

namespace leverleap {

using namespace engine;

void UIGameController::Awake() {
    instance = this;
}

void UIGameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIGameController::ShowScore(int score) {
    if (scoreText) scoreText->text = std::to_string(score);
}

void UIGameController::CheckReviveButtonOnGameOver(int score) {
    Game* game = Game::instance.get();
    // Without a Game the attempt counts as not revived, so a score of 1 or more brings the offer.
    if (score < 1 || (game && game->isRevived)) {
        StartShowRetry();
        return;
    }
    ShowPanelGameOver();
    ShowRevivePanel();
    StartRoutine(CountDownTime());
}

// A declined offer runs this twice, first with the offer and again from StartShowRetry, so its
// steps must bear repeating.
void UIGameController::ShowPanelGameOver() {
    if (endScore) endScore->text = std::to_string(GameDataController::dataController->GetLevel());
    if (GameOverPanel) GameOverPanel->SetActive(true);
    if (Player* hero = Player::instance.get())
        if (Transform* first = hero->transform().GetChild(0)) first->gameObject().SetActive(false);
}

void UIGameController::ShowRevivePanel() {
    if (retryButtonPanel) retryButtonPanel->SetActive(false);
    Ref<GameObject> panel = reviveButtonPanel;
    StartRoutine(Helper::StartAction(
        [panel] {
            if (panel) panel->SetActive(true);
        },
        0.3f));
}

Routine UIGameController::CountDownTime() {
    const float total = 3;
    float elapsed = 0;
    if (check) co_return;
    do {
        co_await WaitForSeconds(0.01f);
        elapsed += 0.01f;
        // The ring empties evenly: with 1.5 s counted, (3 - 1.5) / 3 leaves it half full.
        if (reviveLoadingImage) reviveLoadingImage->fillAmount = (total - elapsed) / total;
    } while (elapsed < total && !check);
    // The loop also ends when the offer was answered during the last wait; only an unanswered one
    // is declined here.
    if (!check) skipRevive();
}

void UIGameController::NoThanksButtonClick() {
    LogEventFireBase::LogButtonClick("NoThanksRevive", "GamePlay");
    skipRevive();
}

void UIGameController::skipRevive() {
    // Ends a countdown still running, which would otherwise show the retry a second time.
    check = true;
    if (reviveButtonPanel) reviveButtonPanel->SetActive(false);
    StartShowRetry();
}

void UIGameController::StartShowRetry() {
    ShowPanelGameOver();
    ShowRetryPanel();
}

void UIGameController::ShowRetryPanel() {
    Log::Info("test5");
    if (retryButtonPanel) retryButtonPanel->SetActive(true);
    Log::Info("test6");
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectFailScene();
    GameDataController& store = *GameDataController::dataController;
    LogEventFireBase::LogLevelFinished(store.GetLevel(), store.GetCharacterChoiced(), false);
    // The next attempt is logged as started when the retry appears, so OnResetClick logs only the
    // click.
    LogEventFireBase::LogStartLevel(store.GetLevel(), store.GetCharacterChoiced());
    StartRoutine(Helper::StartAction(
        [] {
            if (AudioManager* audio = AudioManager::instance.get()) audio->ShowTalkGameOver();
        },
        0.2f));
    StartRoutine(Helper::StartAction(
        [] {
            if (AudioManager* audio = AudioManager::instance.get()) audio->ShowHoverUI();
        },
        1.4f));
}

void UIGameController::OnResetClick() {
    // Drops the delayed sounds of ShowRetryPanel that have not played yet.
    StopAllRoutines();
    LogEventFireBase::LogButtonClick("Retry", "GameOver");
    SceneManager::LoadScene("GamePlayScreen");
}

void UIGameController::ShowVideoNotAvailable() {
    if (videoNotAvailableText) videoNotAvailableText->gameObject().SetActive(true);
}

}  // namespace leverleap
