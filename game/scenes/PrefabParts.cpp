/*
 * Creates the components behind the scene builders' shared helpers and returns them by reference,
 * so that a caller can go on adjusting what was just made, such as a caption's colour.
 */
#include "game/scenes/PrefabParts.h"

#include "game/language/LocalizedText.h"

namespace leverleap {

using namespace engine;

SpriteRenderer& Draw(GameObject& object, Sprite sprite, Color colour, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = colour;
    renderer.sortingOrder = order;
    return renderer;
}

RectTransform& Widget(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                      Vec2 size) {
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

Text& Caption(RectTransform& rect, const TextSource& caption, int size) {
    auto& text = rect.gameObject().AddComponent<Text>();
    text.text = caption.literal;
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    // For an entry the literal is empty, so the text above starts blank and its content comes
    // through LocalizedText.
    if (caption.entry) LocalizedText::Attach(text, *caption.entry);
    return text;
}

}  // namespace leverleap
