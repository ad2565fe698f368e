#pragma once
// Scales a background sprite on its first frame so that it fills the view's height.

#include "engine/core/Component.h"

namespace leverleap {

class BGScaler : public engine::Component {
public:
    /// Scale s = 2 x the main camera's size / the sprite's rendered height, on x and y.
    void Start() override;
};

}  // namespace leverleap
