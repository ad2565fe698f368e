#pragma once
// Small building blocks the scene builders share: a drawn sprite, a placed widget, a caption.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/language/Localization.h"

namespace leverleap {

/// A sprite renderer on object, drawn in the given colour at the given sorting order.
engine::SpriteRenderer& Draw(engine::GameObject& object, engine::Sprite sprite,
                             engine::Color colour, int order);

/// A new child of parent named name, placed at position from anchor with the given size.
engine::RectTransform& Widget(const std::string& name, engine::Transform& parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

/// What a caption shows: an entry of the string tables, redrawn in each language, or a text
/// shown as it is (a number, a symbol, a language's own name).
struct TextSource {
    /// The string-table entry, when the caption is one; set by the constructor from a Tr.
    std::optional<Tr> entry;
    /// The text shown as it is, when the caption is not an entry; set by the constructor.
    std::string literal;
    TextSource(Tr text) : entry(std::move(text)) {}             // NOLINT: a label is either
    TextSource(std::string text) : literal(std::move(text)) {}  // NOLINT
    TextSource(const char* text) : literal(text) {}             // NOLINT
};

/// A centred text on rect that lets touches through to what lies under it.
engine::Text& Caption(engine::RectTransform& rect, const TextSource& caption, int size);

}  // namespace leverleap
