#pragma once
// A rectangle collider.

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle of `size` centred on `offset` in the object's local space; the object's
/// scale and rotation apply to it.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size);

protected:
    int KeyPoints(const Frame& frame, Vec2* out) const override;
    std::unique_ptr<b2Shape> MakeShape(const Vec2* points, int count) const override;

private:
    Vec2 m_size{1, 1};
};

}  // namespace engine
