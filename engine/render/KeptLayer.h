#pragma once
// Marks an object whose sprites, with those of everything under it, move as one rigid group
// (a backdrop that travels with the view, a parallax layer of scenery): the renderer draws
// them once into a kept copy in the layer's own pixels and shows that copy wherever the
// layer stands, drawing again only when what is under the layer changes (a tile swapped or
// moved within the layer, a colour, a shape) or the view's scale does; while that changes
// every frame (the view zooming), the layer is drawn straight.

#include "engine/core/Component.h"

namespace engine {

class KeptLayer : public Component {};

}  // namespace engine
