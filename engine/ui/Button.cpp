#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return m_pressed ? pressedColor : normalColor;
}

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::PointerDown() {
    if (!interactable || !isActiveAndEnabled()) return;
    m_pressed = true;
    onPointerDown.Invoke();
}

void Button::PointerUp(bool click) {
    bool wasPressed = m_pressed;
    m_pressed = false;
    if (!wasPressed || !interactable || !isActiveAndEnabled()) return;
    onPointerUp.Invoke();
    // A listener may have switched the button off or destroyed it meanwhile; the press then
    // no longer counts.
    if (click && interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
