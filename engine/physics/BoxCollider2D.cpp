#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    m_size = size;
    if (fixture()) ShapeChanged();
}

int BoxCollider2D::KeyPoints(const Frame& frame, Vec2* out) const {
    Vec2 h = m_size * 0.5f;
    Vec2 c = offset();
    out[0] = frame.ToBody({c.x - h.x, c.y - h.y});
    out[1] = frame.ToBody({c.x + h.x, c.y - h.y});
    out[2] = frame.ToBody({c.x + h.x, c.y + h.y});
    out[3] = frame.ToBody({c.x - h.x, c.y + h.y});
    return 4;
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const Vec2* p, int) const {
    // From the centre and two edges rather than a hull of the corners: a mirrored or
    // flattened box still makes a valid shape.
    Vec2 along = p[1] - p[0];
    Vec2 across = p[3] - p[0];
    Vec2 centre = (p[0] + p[2]) * 0.5f;
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(std::max(along.magnitude() * 0.5f, b2_linearSlop),
                  std::max(across.magnitude() * 0.5f, b2_linearSlop), ToB2(centre),
                  std::atan2(along.y, along.x));
    return box;
}

}  // namespace engine
