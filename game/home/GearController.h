#pragma once
// A gear of the conveyor belt, turning with the strip of cards as it slides.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace leverleap {

class GearController : public engine::Component {
public:
    /// The hero strip.
    engine::Ref<engine::ScrollRect> shopScrollRect;

    /// Turns the gear by -(the strip's horizontal velocity) / 50 degrees each frame.
    void Update() override;
};

}  // namespace leverleap
