/*
 * Keeps one list of the living graphics, which constructors join and destructors leave, and holds
 * the colour product.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Graphic*>& Graphics() {
    static std::vector<Graphic*> graphics;
    return graphics;
}
}  // namespace

Graphic::Graphic() {
    Graphics().push_back(this);
}

Graphic::~Graphic() {
    auto& graphics = Graphics();
    // The last entry fills the freed slot, so removal moves one pointer but changes the order.
    if (auto it = std::find(graphics.begin(), graphics.end(), this); it != graphics.end()) {
        *it = graphics.back();
        graphics.pop_back();
    }
}

const std::vector<Graphic*>& Graphic::all() {
    return Graphics();
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
