#pragma once
// A text of the interface that comes from the string tables: it shows its entry (or what
// its compose function makes of the tables) when it starts and again whenever the language
// changes, and shrinks its font, down to 70% of the size it was built with and never below
// 22, when a language's words do not fit its box.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/language/Localization.h"

namespace leverleap {

class LocalizedText : public engine::Component, public Localized {
public:
    /// The entry shown, with its arguments; unused when compose is set.
    Tr entry{""};
    /// Makes the text from the tables, for texts that read the game's state.
    std::function<std::string()> compose;

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void OnLanguageChanged() override { Apply(); }
    /// Writes the text in the language in use and fits it to its box.
    void Apply();

    /// The text on object showing entry, shown at once.
    static LocalizedText& Attach(engine::Text& text, Tr entry);
    static LocalizedText& Attach(engine::Text& text, std::function<std::string()> compose);
    /// Shrinks text's font (never below 70% of baseSize, nor 22) until it fits its rect.
    static void Fit(engine::Text& text, int baseSize);
    /// Whether text, as laid out at its font size, fits its rect's width and height, both in
    /// canvas units and as the screen draws it.
    static bool Fits(const engine::Text& text);

private:
    /// The text's fontSize when first applied: the size Fit shrinks from; taken by
    /// Apply, 0 before.
    int m_baseSize = 0;
};

}  // namespace leverleap
