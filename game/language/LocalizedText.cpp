#include "game/language/LocalizedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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
    const Vec2 size = rect->size();
    const TextLayout layout = text.Layout(1, size.x);
    // A hair of slack: widths are sums of glyph advances.
    return layout.width() <= size.x + 0.5f && layout.height() <= size.y + 0.5f;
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
