#pragma once
// The language chooser: the current language's name, and a list of buttons each labelled
// with a language's name in that language. The choice is stored as the label, shown, and
// every text of the game switches to it at once.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace leverleap {

class UILanguageChoiced : public engine::Component {
public:
    /// One button per language, each with a text holding the language's name.
    std::vector<engine::Ref<engine::Button>> btnLanguage;
    /// The open list of language buttons.
    engine::Ref<engine::GameObject> contentLanguage;
    /// The current language's name.
    engine::Ref<engine::Text> txt;

    /// The stored choice, or the device's language before any; then arms the buttons.
    void Start() override;
    /// Each button chooses the language its label names.
    void showContentLanguage();
    void UpdateContentLanguage(const std::string& value);
};

}  // namespace leverleap
