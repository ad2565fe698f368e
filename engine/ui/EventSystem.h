#pragma once
// Turns the primary pointer into presses, releases, clicks and drags on interface objects.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;

/// Runs once a frame after input, before Update: a press goes to the topmost graphic under
/// the pointer that catches it (drawing order, active objects, enabled graphics), then up to
/// the nearest button and scroll view above it. A release over the pressed button clicks it
/// unless the pointer dragged a scroll view meanwhile.
class EventSystem {
public:
    /// The interface object last pressed: the button the press reached, or null after a
    /// press on nothing pressable.
    static inline Ref<GameObject> currentSelected;
    /// Screen pixels the pointer must travel before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Graphics under a screen point that catch the pointer, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    /// True when the pointer is over a graphic that catches it.
    static bool IsPointerOverGameObject();
    /// Selects an object (or nothing) as a press would.
    static void SetSelectedGameObject(GameObject* object) { currentSelected = object; }
    /// Where on the screen (pixels) a script or a test presses an object: the centre of an
    /// interface rect, else the centre of a sprite or the object's position seen through
    /// the main camera. nullopt when it has no place on the screen.
    static std::optional<Vec2> ScreenPointOf(GameObject& object);

    /// The frame loop's call, after the input step.
    static void Process();
    /// Forgets the press, the drag and the selection (new runs, tests).
    static void Reset();
};

}  // namespace engine
