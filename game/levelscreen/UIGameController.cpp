/*
 * Writes the level's texts, floats captions over the world and runs what follows a death.
 * CheckReviveButtonOnGameOver picks between the revive offer and the retry; the offer can end by
 * countdown, by a refusal or through CloseRevivePanelAndShowRetry, and each of these raises check,
 * which stops the countdown. They meet in ShowRetryPanel, which m_retryShown lets run once. Timed
 * steps are routines of this component, so the retry and home buttons cancel them before loading a
 * scene.
 */
#include "game/levelscreen/UIGameController.h"
#include "game/core/Required.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/core/Helper.h"
#include "game/hero/Player.h"
#include "game/language/Localization.h"
#include "game/language/LocalizedText.h"
#include "game/level/Game.h"
#include "game/levelscreen/LevelScreenTexts.h"
#include "game/profile/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/tutorial/TutorialHint.h"
#include "game/world/CameraZoom.h"

namespace leverleap {

using namespace engine;

namespace {

// Needs a live profile, as nothing is tested here; Start and ShowGems test the reference
// themselves instead.
GameDataController& Store() {
    return *GameDataController::dataController;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Takes the AudioManager method as a pointer so that the null test stands in one place; without a
// manager the sound is skipped.
void Sound(void (AudioManager::*play)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*play)();
}

}  // namespace

void UIGameController::Awake() {
    instance = this;
}

void UIGameController::Start() {
    if (sceneTransitionNewAnimator) sceneTransitionNewAnimator->SetTrigger("Open");
    ShowGems();
    if (GameDataController* store = GameDataController::dataController.get(); store && txtLevel)
        LocalizedText::Attach(*txtLevel, Tr("level.label", {std::to_string(store->GetLevel())}));
}

void UIGameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIGameController::ShowGems() {
    if (GameDataController* store = GameDataController::dataController.get())
        Write(gemText, std::to_string(store->GetDiamond()));
}

void UIGameController::ShowAngle(int value) {
    Write(txtAngle, std::to_string(value));
}

void UIGameController::ShowScore(int score) {
    // Compared before the text is overwritten: going from 2 to 3 pops, writing 3 again does not,
    // nor does a return to 0. Without scoreText it is false, so the block below can use the text
    // unchecked.
    const bool changed = scoreText && scoreText->text != std::to_string(score);
    Write(scoreText, std::to_string(score));
    // A landing that scores pops the count.
    if (changed && score > 0) {
        Transform& t = scoreText->transform();
        // A pop still running from the last landing would fight over the same scale, so it is
        // ended first.
        tween::Kill(t);
        t.SetLocalScale({1.45f, 1.45f, 1});
        tween::Scale(t, 1.0f, 0.35f).SetEase(tween::Ease::OutBack);
    }
}

void UIGameController::GemTaken(Vec3 where, int payout) {
    gemsTaken += payout;
    PopUp(where, texts::kGemsPlus + std::to_string(payout), {1, 1, 0.75f, 1});
}

void UIGameController::PopUp(Vec3 where, const std::string& caption, Color colour) {
    Camera* camera = Camera::main();
    Canvas* canvas = Canvas::Of(gameObject());
    if (!camera || !canvas || !popUpTemplate) return;
    // The world point becomes screen pixels and then canvas units, the space in which the caption
    // is placed.
    const Vec3 screen = camera->WorldToScreenPoint(where);
    const Vec2 at = canvas->ScreenToCanvas({screen.x, screen.y});
    GameObject& copy = GameObject::Create("PopUp", popUpTemplate->transform().parent());
    auto& rect = copy.AddComponent<RectTransform>();
    rect.Place({0, 0}, at, {200, 60});
    auto& text = copy.AddComponent<Text>();
    text.text = caption;
    text.fontSize = popUpTemplate->fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.color = colour;
    rect.pivot = {0.5f, 0.5f};
    tween::LocalMoveY(copy.transform(), copy.transform().localPosition().y + 70, 0.9f)
        .SetEase(tween::Ease::OutQuad);
    // The copy may be gone before the fade ends, for instance with its scene, so the callback
    // holds a reference it can test. The fade runs from 0.45 s to 0.95 s, just past the 0.9 s
    // rise, and then the copy is destroyed.
    Ref<GameObject> self = copy;
    tween::Fade(text, text.color, 0, 0.5f).SetDelay(0.45f).OnComplete([self] {
        if (self) Destroy(*self);
    });
}

void UIGameController::ShowLevelComplete(int level) {
    if (!levelComplete) return;
    Write(levelCompleteNumber,
          Localization::Format("level.complete_number", {std::to_string(level)}));
    Write(levelCompleteGems, texts::kGemsPlus + std::to_string(gemsTaken));
    levelComplete->SetActive(true);
    Transform& t = levelComplete->transform();
    t.SetLocalScale({0.3f, 0.3f, 1});
    tween::Scale(t, 1.0f, 0.4f).SetEase(tween::Ease::OutBack);
    Sound(&AudioManager::ShowBtnClaim);
}

void UIGameController::ShowTutorial(GameObject* panel, Text* typed, const Text* full) {
    if (panel) panel->SetActive(true);
    if (typed && full) tween::TypeText(*typed, typed->text, full->text, 1.5f);
}

void UIGameController::CloseTutorial(GameObject* panel, Text* typed) {
    // Ended before the panel goes, or the tween would keep writing into a hidden caption.
    if (typed) tween::Kill(*typed);
    if (panel) panel->SetActive(false);
}

// The tutorial's pointers and speech bubbles follow the captions.
void UIGameController::ShowTutorialAngle() {
    ShowTutorial(panelTutorialAngle.get(), txtTuto1.get(), hideTxtTuto1.get());
    if (TutorialHint* hint = Required<TutorialHint>(*this)) hint->ShowTutorialAngle();
}

void UIGameController::CloseTutorialAngle() {
    CloseTutorial(panelTutorialAngle.get(), txtTuto1.get());
}

void UIGameController::ShowTutorialMass() {
    ShowTutorial(panelTutorialMass.get(), txtTuto2.get(), hideTxtTuto2.get());
    if (TutorialHint* hint = Required<TutorialHint>(*this)) hint->ShowTutorialMass();
}

void UIGameController::CloseTutorialMass() {
    CloseTutorial(panelTutorialMass.get(), txtTuto2.get());
    if (TutorialHint* hint = Required<TutorialHint>(*this)) hint->CloseHint();
}

void UIGameController::After(float delay, std::function<void()> action) {
    StartRoutine(Helper::StartAction(std::move(action), delay));
}

void UIGameController::CheckReviveButtonOnGameOver(int score) {
    Game* game = Required<Game>(*this);
    // Score 0 goes straight to the retry; score 2 gets the offer on an ordinary attempt and the
    // retry on a revive run. A missing game counts as not revived.
    if (score < 1 || (game && game->isRevived)) {
        StartShowRetry();
        return;
    }
    ShowPanelGameOver();
    ShowRevivePanel();
    // The countdown starts at once while the offer appears 0.3 s later, so the player sees it for
    // about 2.7 of the 3 s.
    StartRoutine(CountDownTime());
}

// Runs twice when an offer is declined, first for the offer and then from StartShowRetry; it just
// sets a text and visibility, so the repeat changes nothing.
void UIGameController::ShowPanelGameOver() {
    Write(endScore, std::to_string(Store().GetLevel()));
    Show(GameOverPanel, true);
    if (Game* game = Required<Game>(*this))
        if (Player* hero = game->player.get())
            if (GameObject* holder = Required(*hero, hero->arrowHolder, "arrow holder"))
                holder->SetActive(false);
    Show(imgHint, false);
    Show(imgPause, false);
    Show(imgCoin, false);
    if (txtLevel) txtLevel->gameObject().SetActive(false);
}

void UIGameController::ShowRevivePanel() {
    Show(retryButtonPanel, false);
    Ref<GameObject> panel = reviveButtonPanel;
    After(0.3f, [panel] { Show(panel, true); });
}

Routine UIGameController::CountDownTime() {
    const float total = 3;
    float elapsed = 0;
    if (check) co_return;
    // The ring empties with the game's time, not with frames: the offer lasts 3 s at any
    // frame rate, and stands still while the game is paused or a video plays.
    do {
        co_await NextFrame{};
        elapsed += Time::deltaTime;
        // Half the ring is left at 1.5 s. The last frame can overshoot, say to 3.02 s, and max
        // keeps the fill from going below 0.
        if (reviveLoadingImage)
            reviveLoadingImage->fillAmount = std::max(0.0f, (total - elapsed) / total);
    } while (elapsed < total && !check);
    // The loop also ends when the offer was given up elsewhere; the retry is then already started
    // and must not be asked for again.
    if (!check) skipRevive();
}

void UIGameController::NoThanksButtonClick() {
    // The revive video's close declines 0.1 s late, possibly after the countdown ran out.
    if (check) return;
    LogEventFireBase::LogButtonClick("NoThanksRevive", "GamePlay");
    skipRevive();
}

void UIGameController::skipRevive() {
    check = true;
    Show(reviveButtonPanel, false);
    StartShowRetry();
}

void UIGameController::StartShowRetry() {
    ShowPanelGameOver();
    ShowRetryPanel();
}

void UIGameController::ShowRetryPanel() {
    // The analytics, the sounds and the shake belong to one death.
    if (m_retryShown) return;
    m_retryShown = true;
    Log::Debug("test5");
    Show(retryButtonPanel, true);
    Log::Debug("test6");
    Sound(&AudioManager::ShowEffectFailScene);
    LogEventFireBase::LogLevelFinished(Store().GetLevel(), Store().GetCharacterChoiced(), false);
    // The next attempt is logged as started here, before the retry button is pressed; OnResetClick
    // logs just the click.
    LogEventFireBase::LogStartLevel(Store().GetLevel(), Store().GetCharacterChoiced());
    // The delays all count from this moment: voice and shake at 0.2 s, animGameOver at 0.4 s, the
    // score slide with its sound at 1.4 s.
    After(0.2f, [this] {
        Sound(&AudioManager::ShowTalkGameOver);
        if (Camera* camera = Camera::main())
            if (auto* zoom = camera->gameObject().GetComponent<CameraZoom>())
                StartRoutine(zoom->ShakeGameOver(1.2f, 0.3f));
    });
    Ref<GameObject> gameOver = animGameOver;
    After(0.4f, [gameOver] { Show(gameOver, true); });
    After(1.4f, [this] {
        Sound(&AudioManager::ShowHoverUI);
        AnimScore();
    });
}

void UIGameController::AnimScore() {
    if (imgScore && posInfo)
        tween::MoveY(*imgScore, posInfo->position().y, 0.3f).SetEase(tween::Ease::OutBack);
}

void UIGameController::CloseRevivePanelAndShowRetry() {
    // Given up here too, so that a countdown still running ends without a second retry.
    check = true;
    Show(reviveButtonPanel, false);
    // Unlike skipRevive, this does not put up the game-over panel, so it expects the panel to be
    // there already.
    ShowRetryPanel();
}

// Hides the panels and nothing more: what ShowPanelGameOver took away stays hidden, and check and
// m_retryShown keep their values.
void UIGameController::ClosePanelGameOver() {
    Show(GameOverPanel, false);
    Show(reviveButtonPanel, false);
    Show(retryButtonPanel, false);
}

void UIGameController::OnResetClick() {
    // Also cancels the shake and the delayed sounds, which could otherwise still fire while the
    // scene is being replaced.
    StopAllRoutines();
    LogEventFireBase::LogButtonClick("Retry", "GameOver");
    // A revive run that died before its first landing still holds the flag; the retry is
    // an ordinary attempt from the level's start, with its revive offer.
    Store().SetIsRevived(false);
    SceneManager::LoadScene("GamePlayScreen");
}

void UIGameController::OnMainMenuClick() {
    StopAllRoutines();
    LogEventFireBase::LogButtonClick("Home", "GameOver");
    GameDataController::SetRate(1);
    Store().RestartOfflineClock();
    Store().SetIsRevived(false);
    SceneManager::LoadScene("MainScreen");
}

void UIGameController::ShowVideoNotAvailable() {
    if (videoNotAvailableText) videoNotAvailableText->gameObject().SetActive(true);
    if (notLoadVideoTextAnimator) notLoadVideoTextAnimator->SetTrigger("Fly");
}

}  // namespace leverleap
