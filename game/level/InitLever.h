#pragma once
// The ids stamped on each direct child of a level layout.

#include "engine/core/Component.h"

namespace leverleap {

class InitLever : public engine::Component {
public:
    /// The child's index in the level layout; set by Init.
    int idLever = 0;
    /// The level (wave) number; set by Init.
    int idLevel = 0;

    /// Stores both ids; the level map calls it for every child of a layout it places.
    void Init(int idLever, int idLevel);
};

}  // namespace leverleap
