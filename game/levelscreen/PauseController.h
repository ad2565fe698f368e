#pragma once
// The level's pause button and pause panel, the way back into play after a rewarded video,
// and the level's watcher of the application going to the background, losing focus or
// quitting: each stamps the moment the offline reward counts from.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class PauseController : public engine::Component {
public:
    /// The first one made; null once it is destroyed.
    static inline engine::Ref<PauseController>& instance = sceneContext.parts.pauseController;

    /// Hidden while paused.
    engine::Ref<engine::Button> pauseButton;
    /// The panel with the resume and home buttons.
    engine::Ref<engine::GameObject> pausePanel;
    /// The level screen's game-over panel, only looked at.
    engine::Ref<engine::GameObject> panelGameOver;

    void Awake() override;
    void OnDestroy() override;
    /// The back key (Escape) pauses a level in play, and on the pause panel resumes it.
    void Update() override;

    void PauseButtonClick();
    /// Freezes play and sound and shows the panel.
    void GamePause();
    void ResumeButtonClick();
    /// Unfreezes play, hides the panel, and restarts the music a frame later.
    void GameResume();
    /// Back from a rewarded video: play runs again and the music restarts a frame later;
    /// the pause panel is not touched.
    void GameResumeCloseAd();
    /// The pause panel's home button.
    void QuitButtonClick();

    /// Going to the background closes the analytics session of deaths and revives and ends
    /// a revive run; nothing while a rewarded video shows.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine playAudioRoutine();
};

}  // namespace leverleap
