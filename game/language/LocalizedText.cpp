#include "game/language/LocalizedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace leverleap {

using namespace engine;

void LocalizedText::Apply() {
    Text* text = gameObject().GetComponent<Text>();
    if (!text) return;
    if (m_baseSize == 0) m_baseSize = text->fontSize;
    text->text = compose ? compose() : Localization::Format(entry);
    Fit(*text, m_baseSize);
}

bool LocalizedText::Fits(const Text& text) {
    const auto* rect = text.gameObject().GetComponent<RectTransform>();
    if (!rect) return true;
    auto fitsAt = [&text](float scale, Vec2 size) {
        const TextLayout layout = text.Layout(scale, size.x);
        // A hair of slack: widths are sums of glyph advances.
        return layout.width() <= size.x + 0.5f && layout.height() <= size.y + 0.5f;
    };
    if (!fitsAt(1, rect->size())) return false;
    // And as this screen draws it: the font's pixel sizes do not grow exactly with the
    // canvas's scale, so a word that fits in canvas units can wrap on a bigger screen.
    const Canvas* canvas = Canvas::Of(text.gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1;
    return scale == 1 || fitsAt(scale, rect->screenRect().size());
}

void LocalizedText::Fit(Text& text, int baseSize) {
    text.fontSize = baseSize;
    const int smallest = std::max(22, baseSize * 7 / 10);
    while (text.fontSize > smallest && !Fits(text)) --text.fontSize;
}

LocalizedText& LocalizedText::Attach(Text& text, Tr entry) {
    auto* localized = text.gameObject().GetComponent<LocalizedText>();
    if (!localized) localized = &text.gameObject().AddComponent<LocalizedText>();
    localized->compose = nullptr;
    localized->entry = std::move(entry);
    localized->Apply();
    return *localized;
}

LocalizedText& LocalizedText::Attach(Text& text, std::function<std::string()> compose) {
    auto* localized = text.gameObject().GetComponent<LocalizedText>();
    if (!localized) localized = &text.gameObject().AddComponent<LocalizedText>();
    localized->compose = std::move(compose);
    localized->Apply();
    return *localized;
}

}  // namespace leverleap
