#pragma once
// A pressable interface object: listeners for click, pointer-down and pointer-up, and a
// pressed and a disabled look on its graphic.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ButtonEvent.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
public:
    /// A press and a release on the button; never while it is not interactable.
    ButtonEvent onClick;
    ButtonEvent onPointerDown;
    ButtonEvent onPointerUp;
    /// Off: the button still catches the pointer (what lies below gets nothing) but does
    /// nothing, and shows its disabled look.
    bool interactable = true;
    /// The graphic that shows the button's state; the first graphic of its object if unset.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// True between a press on it and the release.
    bool isPressed() const { return m_pressed; }
    /// The graphic showing the state, or nullptr.
    Graphic* graphic() const;
    /// The colour its graphic is multiplied with now.
    Color tint() const;
    /// Runs the click listeners as a tap would, when interactable and enabled.
    void Press();

    // Called by the event system.
    void PointerDown();
    /// Releases; clicks when the release is over the button and the press still counts.
    void PointerUp(bool click);

private:
    bool m_pressed = false;
};

}  // namespace engine
