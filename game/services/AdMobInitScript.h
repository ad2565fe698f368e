#pragma once
// Initialises the advertising SDK with the build's application identifier on its first
// frame.

#include "engine/core/Component.h"

namespace leverleap {

class AdMobInitScript : public engine::Component {
public:
    /// Initialises the SDK with the first advertising application identifier.
    void Start() override;
};

}  // namespace leverleap
