#pragma once
// The orthographic camera the world is seen through.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The tag of the object whose camera is the main one.
inline constexpr const char* kMainCameraTag = "MainCamera";

/// Looks down the z axis from its object's position. Screen points are pixels with the
/// origin at the top-left corner and y growing downwards, as Input reports them.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    /// The first enabled camera on an active object tagged kMainCameraTag, else the first
    /// enabled camera; nullptr when there is none.
    static Camera* main();

    /// Width over height of the screen it draws on.
    float aspect() const;
    /// World units per screen pixel's inverse: pixels per world unit.
    float pixelsPerUnit() const;
    /// A world point to screen pixels; z is kept.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// A screen point (pixels) to the world; the result's z is the camera's z plus the
    /// point's z, as a perspective-free camera has no depth of its own.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
};

}  // namespace engine
