#pragma once
// The process-wide 2D physics world: its settings, its step, and the ray and box casts.

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

/// Every layer; a mask has bit n set to pick colliders of layer n.
inline constexpr unsigned kAllLayers = 0xFFFFFFFFu;

/// One hit of a cast. The pointers are valid until the end of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// Where the ray (or the moving box) first touches the collider.
    Vec2 point;
    /// The surface normal there, facing the caster.
    Vec2 normal;
    /// How far along the cast, in world units, and as a share of its length.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    /// The collider's body; nullptr for a static collider.
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
public:
    /// World units per second squared; read at every step.
    static inline Vec2 gravity{0, -9.81f};
    /// The magnitude of the 3D gravity setting, which some formulas read; the 2D world
    /// does not use it.
    static inline float gravity3D = 9.81f;
    /// Whether casts see triggers.
    static inline bool queriesHitTriggers = true;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The nearest collider along the ray, or an empty hit. A collider that contains the
    /// origin is not hit (the ray starts inside it).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                unsigned layerMask = kAllLayers);
    /// Every collider a box of this size, turned by angle degrees, touches when moved from
    /// origin along direction for distance, nearest first (ties in the order colliders were
    /// made). Colliders the box overlaps at the start are hit at distance 0, at the origin.
    static std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance = kInfinity,
                                                unsigned layerMask = kAllLayers);

    /// One fixed step of dt seconds: bodies follow transforms moved by code, the world
    /// steps, bodies write their transforms, then the contacts of the step are delivered
    /// (enter, stay, exit). The frame loop calls it; nothing else should.
    static void Step(float dt);
    /// A new, empty world with the default settings; components still holding bodies lose
    /// them. Runs with the rest of the runtime reset.
    static void Reset();

    /// Bodies and joints in the world, for tests and benchmarks.
    static int bodyCount();
    static int jointCount();
    /// Steps run since the last reset.
    static long stepCount();
};

}  // namespace engine
