#pragma once
// Fits an interface object, laid out for a 1280 x 800 screen and a camera size of 3.4, to
// the screen it runs on: half-way to the aspect ratio, then in step with the camera size.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace leverleap {

class ObjectAutoScaler : public engine::Component {
public:
    /// The camera to measure; the main camera when not set.
    engine::Ref<engine::Camera> cam;
    /// The aspect ratio measured on the first frame.
    float currentAspect = 0;
    /// The aspect ratio the object is laid out for (1280 x 800). Not read: Factor spells
    /// 1.6 itself, so this documents the layout and nothing writes it.
    float referenceAspect = 1.6f;
    /// The camera size, in world units, the object is laid out for. Not read either: Factor
    /// spells 3.4 itself.
    float defaultOrthorSize = 3.4f;
    /// Started on the first frame as a routine of this component: the revive button's
    /// pulse, which then repeats for the rest of the scene. Left empty, nothing pulses.
    std::function<engine::Routine()> pulse;

    void Start() override;

    /// The factor a scale is multiplied by for an aspect ratio a and a camera size.
    static float Factor(float a, float orthographicSize);
};

}  // namespace leverleap
