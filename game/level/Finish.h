#pragma once
// A layout's finish unit: what its builder made for the win to show.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace leverleap {

class Finish : public engine::Component {
public:
    /// The flag, hidden until the win (TriggerLever shows it); set by BuildFinish.
    engine::Ref<engine::GameObject> flag;
    /// The burst over the platform, shown at the win (TriggerLever); set by BuildFinish.
    engine::Ref<engine::GameObject> winBurst;
};

}  // namespace leverleap
