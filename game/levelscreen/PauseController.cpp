/*
 * Freezes and restarts a level through two global switches, the time scale and the audio
 * listener's pause, while swapping the pause button for the pause panel. The back key goes through
 * the same click methods as the buttons, so it is logged the same way. Resuming ends in
 * playAudioRoutine, which brings the music back a frame later. Leaving for home or for the
 * background also stamps the offline clock and ends a revive run.
 */
#include "game/levelscreen/PauseController.h"

#include <exception>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/core/Required.h"
#include "game/home/MainController.h"
#include "game/profile/GameDataController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/LogEventFireBase.h"

namespace leverleap {

using namespace engine;

namespace {

void StampOfflineRewardTime() {
    if (GameDataController* store = GameDataController::dataController.get())
        store->RestartOfflineClock();
}

}  // namespace

void PauseController::Awake() {
    if (!instance) instance = this;
}

void PauseController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PauseController::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // A key press during a rewarded video is dropped, so it neither pauses nor resumes the level
    // underneath.
    if (MainController* main = Required<MainController>(*this); main && main->checkAd) return;
    if (pausePanel && pausePanel->activeInHierarchy()) {
        ResumeButtonClick();
        return;
    }
    // In play the pause button shows; at game over it is hidden and the key does nothing.
    const bool inPlay = pauseButton && pauseButton->gameObject().activeInHierarchy() &&
                        !(panelGameOver && panelGameOver->activeInHierarchy());
    if (inPlay) PauseButtonClick();
}

void PauseController::PauseButtonClick() {
    GamePause();
    LogEventFireBase::LogButtonClick("Pause", "GamePlay");
}

void PauseController::GamePause() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PauseBGAudio();
    if (pauseButton) pauseButton->gameObject().SetActive(false);
    if (pausePanel) pausePanel->SetActive(true);
    AudioListener::pause = true;
    // At scale 0 the waits that add up Time::deltaTime, like the revive countdown, stand still.
    Time::timeScale = 0;
}

void PauseController::ResumeButtonClick() {
    LogEventFireBase::LogButtonClick("Resume", "GamePlay");
    GameResume();
}

void PauseController::GameResume() {
    try {
        Log::Debug("action1");
        // Time and sound come back before the button and panel are touched, so an exception thrown
        // there leaves play running but skips the music. The numbered logs show how far it got.
        Time::timeScale = 1;
        AudioListener::pause = false;
        Log::Debug("action2");
        pauseButton->gameObject().SetActive(true);
        Log::Debug("action3");
        pausePanel->SetActive(false);
        Log::Debug("action4");
        StartRoutine(playAudioRoutine());
        Log::Debug("action5");
    } catch (const std::exception& e) {
        Log::Error(std::string("error :") + e.what());
    }
}

void PauseController::GameResumeCloseAd() {
    try {
        Log::Debug("action1");
        Time::timeScale = 1;
        StartRoutine(playAudioRoutine());
        Log::Debug("action5");
    } catch (const std::exception& e) {
        Log::Error(std::string("error :") + e.what());
    }
}

Routine PauseController::playAudioRoutine() {
    // The engine has left its paused state by the next frame; music started before that
    // would stay held.
    co_await NextFrame{};
    // GameResumeCloseAd does not lift the listener's pause itself and relies on this line; after
    // GameResume it is already false.
    AudioListener::pause = false;
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowBGAudio();
}

void PauseController::QuitButtonClick() {
    LogEventFireBase::LogButtonClick("Home", "GamePlay");
    // Both switches are global and would outlive the scene load: without this reset the home
    // screen would open frozen and silent.
    Time::timeScale = 1;
    AudioListener::pause = false;
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowBGAudio();
    StampOfflineRewardTime();
    GameDataController::SetRate(1);
    // Leaving the level ends a revive run: the next level starts an ordinary attempt.
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetIsRevived(false);
    SceneManager::LoadScene("MainScreen");
}

void PauseController::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A rewarded video may itself put the application in the background; the session and the
    // revive flag must outlast it.
    if (MainController* main = Required<MainController>(*this); main && main->checkAd) return;
    if (!panelGameOver || !panelGameOver->activeInHierarchy()) Log::Debug("OnApplicationPause");
    StampOfflineRewardTime();
    DataPrefebLogEnvent* counters = Required<DataPrefebLogEnvent>(*this);
    // Read before the zeroing below: 3 deaths and 1 revive are reported once, and going to the
    // background again straight after reports 0 and 0.
    const int deaths = counters ? counters->GetDieSession() : 0;
    const int revives = counters ? counters->GetReviveSession() : 0;
    LogEventFireBase::LogQuitGameSession(deaths, revives);
    Log::Debug("die Sesion" + std::to_string(deaths) + " revive Sesion" + std::to_string(revives));
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetIsRevived(false);
    if (counters) {
        counters->SetDieSession(0);
        counters->SetReviveSession(0);
    }
}

void PauseController::OnApplicationFocus(bool focused) {
    // checkAd is not looked at here, so losing focus to a video stamps the clock as well.
    if (!focused) StampOfflineRewardTime();
}

void PauseController::OnApplicationQuit() {
    StampOfflineRewardTime();
    Log::Debug("Quit");
}

}  // namespace leverleap
