#include "app/SavingNotice.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "game/language/Localization.h"

namespace leverleap {

std::string SavingNoticeText() {
    if (!engine::SettingsStore::saving().failing) return {};
    return Localization::Get("profile.not_saved");
}

void DrawSavingNotice(engine::Renderer& renderer) {
    const std::string text = SavingNoticeText();
    if (text.empty()) return;
    const engine::Vec2 screen = renderer.outputSize();
    // A plate at the top's middle, between the corners' counters and buttons; a narrow
    // screen takes a smaller size rather than a cut line.
    // (On a 4:3 screen the level's score ends at 30% of the width.)
    int size = std::max(12, static_cast<int>(screen.y * 0.026f));
    auto plateWidth = [&](int at) {
        return engine::MeasureText(text, at).x + engine::LineHeight(at) * 1.5f;
    };
    while (size > 8 && plateWidth(size) > screen.x * 0.4f) --size;
    const engine::Vec2 extent = engine::MeasureText(text, size);
    const float height = engine::LineHeight(size) * 1.5f, pad = height * 0.5f;
    const float left = (screen.x - extent.x) / 2 - pad, right = (screen.x + extent.x) / 2 + pad;
    renderer.SetClip(std::nullopt);
    renderer.FillTriangles(
        {{left, 0}, {right, 0}, {right, height}, {left, 0}, {right, height}, {left, height}},
        engine::Color{0.55f, 0.07f, 0.07f, 0.92f});
    renderer.DrawText(text, size, {(screen.x - extent.x) / 2, (height - extent.y) / 2},
                      engine::Color::white());
}

}  // namespace leverleap
