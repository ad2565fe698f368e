/*
 * Answers the quit question: no hides the panel and tells the home screen, yes logs the session's
 * counters, zeroes them and quits. Escape counts as no, judged by the state LateUpdate() stored a
 * frame earlier.
 */
#include "game/home/ExitPanelController.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/Required.h"
#include "game/home/MenuScreenController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/LogEventFireBase.h"

namespace leverleap {

using namespace engine;

namespace {
// False too when the panel is gone or a parent is inactive.
bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}
}  // namespace

void ExitPanelController::Update() {
    if (m_shownLastFrame && Shown(exitPanel) && Input::GetKeyDown(KeyCode::Escape)) NoButtonClick();
}

void ExitPanelController::LateUpdate() {
    m_shownLastFrame = Shown(exitPanel);
}

void ExitPanelController::NoButtonClick() {
    if (MenuScreenController* screen = Required<MenuScreenController>(*this)) screen->PopupClosed();
    if (GameObject* panel = exitPanel.get()) panel->SetActive(false);
    // Cleared at once, so a panel reopened before the next LateUpdate() ignores Escape until then.
    m_shownLastFrame = false;
}

void ExitPanelController::YesButtonClick() {
    DataPrefebLogEnvent unplaced;
    DataPrefebLogEnvent& counters =
        DataPrefebLogEnvent::instance ? *DataPrefebLogEnvent::instance : unplaced;
    // Both counters are read before they are zeroed below, as the report needs the session's
    // values.
    const int die = counters.GetDieSession();
    const int revive = counters.GetReviveSession();
    LogEventFireBase::LogQuitGameSession(die, revive);
    Log::Debug("die Sesion1" + std::to_string(die) + " revive Sesion1" + std::to_string(revive));
    counters.SetDieSession(0);
    counters.SetReviveSession(0);
    Application::Quit();
}

}  // namespace leverleap
