#pragma once
// Starts the install-attribution SDK on the home scene's first frame.

#include "engine/core/Component.h"

namespace leverleap {

class AppflyerInit : public engine::Component {
public:
    /// Sets the developer key and the application identifier, then starts the SDK with the
    /// key and the name of the object that hears its callbacks.
    void Start() override;
};

}  // namespace leverleap
