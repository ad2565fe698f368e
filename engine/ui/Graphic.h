#pragma once
// The base of everything an interface draws: a colour, and whether it catches the pointer.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Renderer;

/// What a graphic draws into: the renderer, the clip its scroll views set, and the canvas
/// scale (screen pixels per canvas unit).
struct DrawContext {
    Renderer& renderer;
    std::optional<Rect> clip;
    float scale = 1;
};

class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    /// Every graphic that exists, in no particular order: what the pointer's hit test reads
    /// instead of walking every interface object.
    static const std::vector<Graphic*>& all();

    /// Multiplied with the tint of a button that targets this graphic; the alpha fades it.
    Color color = Color::white();
    /// Off: the pointer passes through to what lies below.
    bool raycastTarget = true;

    /// Draws into the rect (screen pixels), its colour multiplied by tint.
    virtual void Draw(DrawContext& context, const Rect& screenRect, Color tint) const = 0;
};

/// Channel-wise product, the way a button tints its graphic.
Color Multiply(Color a, Color b);

}  // namespace engine
