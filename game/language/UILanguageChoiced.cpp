/*
 * Shows the language in use and lets a list of buttons change it. Start fills in the name and then
 * arms the buttons; a click reaches UpdateContentLanguage, which closes the list, shows and stores
 * the label, and switches the tables.
 */
#include "game/language/UILanguageChoiced.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/language/Localization.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using namespace engine;

void UILanguageChoiced::Start() {
    GameDataController* store = GameDataController::dataController.get();
    const std::string stored = store ? store->GetLanguageChoice() : std::string();
    const std::string shown = stored.empty() ? Application::systemLanguage() : stored;
    if (Text* text = txt.get()) text->text = shown;
    Log::Debug("texr " + shown);
    showContentLanguage();
}

// Start calls this once; each further call would add another listener to every button.
void UILanguageChoiced::showContentLanguage() {
    Ref<UILanguageChoiced> self = this;
    for (const Ref<Button>& ref : btnLanguage) {
        Button* button = ref.get();
        if (!button) continue;
        const Text* label = button->gameObject().GetComponentInChildren<Text>(true);
        const std::string value = label ? label->text : std::string();
        // The label's text is copied now, so the click chooses the name read here, and self is
        // tested in case the chooser is gone by then.
        button->onClick.AddListener([self, value] {
            if (self) self->UpdateContentLanguage(value);
        });
    }
}

void UILanguageChoiced::UpdateContentLanguage(const std::string& value) {
    if (GameObject* list = contentLanguage.get()) list->SetActive(false);
    if (Text* text = txt.get()) text->text = value;
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetLanguageChoice(value);
    Localization::Use(value);  // every open screen reads the new language at once
}

}  // namespace leverleap
