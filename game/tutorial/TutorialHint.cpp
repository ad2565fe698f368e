#include "game/tutorial/TutorialHint.h"

#include "game/core/Helper.h"
#include "game/core/Required.h"
#include "game/level/Game.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using namespace engine;

namespace {

void Show(Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool TutorialDone() {
    GameDataController* store = GameDataController::dataController.get();
    return store && store->GetTutorialHint() != 0;
}

}  // namespace

void TutorialHint::Start() {
    instance = this;
    // Only the first level teaches; a returning player sees none of it.
    if (TutorialDone()) Show(panleTut1.get(), false);
}

void TutorialHint::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialHint::CheckTutorialHint() {
    if (TutorialDone()) return;
    ContentHint();
    if (btnHint && !m_showAngleAdded) {
        m_showAngleAdded = true;
        Ref<TutorialHint> self = this;
        btnHint->onClick.AddListener([self] {
            if (self) self->ShowAngle();
        });
    }
}

void TutorialHint::ContentHint() {
    checkHintVideo = true;
    Ref<GameObject> panel = panelHint;
    Ref<GameObject> arrow = arrowHint;
    StartRoutine(Helper::StartAction([panel] { Show(panel.get(), true); }, 0.5f));
    StartRoutine(Helper::StartAction([arrow] { Show(arrow.get(), true); }, 1.0f));
    Show(talk1.get(), true);
    Show(talk2.get(), false);
    Show(panleTut1.get(), false);
    // The hand and the angle caption belong to the aiming step; the hint step shows only
    // the button and what it does.
    Show(imgTouch.get(), false);
    Show(imgDontTouch.get(), false);
    Show(txtAngel.get(), false);
}

void TutorialHint::ShowAngle() {
    if (Game* game = Required<Game>(*this)) game->ButtonHintSucces();
    Show(txtVideoHint.get(), false);
    checkTutAngel = true;
    Show(arrowHint.get(), false);
    Show(panelHint.get(), false);
}

void TutorialHint::ShowTutorialAngle() {
    // The wait is over: the banner that asked for it makes way for the next prompt.
    Show(panleTut1.get(), false);
    Show(imgTouch.get(), true);
    Show(panelHint.get(), true);
    Show(txtAngel.get(), true);
    // The hero asks again at each aim; his "Nice!" belongs to the landing and the let-go.
    Show(imgDontTouch.get(), false);
    Show(talk1.get(), false);
    Show(talk2.get(), true);
}

void TutorialHint::CloseHint() {
    Show(panelHint.get(), false);
}

void TutorialHint::ShowTutorialMass() {
    Show(talk1.get(), true);
    Show(talk2.get(), false);
    Show(imgTouch.get(), false);
    Show(imgDontTouch.get(), true);
}

}  // namespace leverleap
