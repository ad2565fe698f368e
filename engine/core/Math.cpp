/*
 * Holds the longer vector, colour and rotation calculations. Angles go in and come out in degrees
 * and become radians only around the trigonometric calls. Euler and eulerAngles are a pair and
 * must keep the same axis order, while Slerp works on the quaternions directly.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::DeltaAngle(float a, float b) {
    // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then 20. A half turn either way comes out as 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Vec2 Vec2::normalized() const {
    float m = magnitude();
    // A vector too short to have a reliable direction gives zero, which also avoids dividing by
    // zero.
    return m > 1e-5f ? *this / m : Vec2{};
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

static Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vec3 d) {
    // Rotate about z first, then x, then y: q = qy * qx * qz.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

// The right-hand rotation is applied first, and swapping the operands generally gives a different
// result.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::operator*(Vec3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

static float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // The remainder keeps the sign of its input: -450 leaves -90, which becomes 270.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;  // keep -0.00001 from reading as 359.99999
    return r;
}

Vec3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix entries of qy*qx*qz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, and asin would then return NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
    // z is reported as 0 and y carries the whole turn.
    if (std::fabs(sinX) > 0.9999f) {  // gimbal lock: fold z into y
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b picks the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // For nearly equal rotations the sine of the angle nears zero and dividing by it would be
    // unstable, so plain linear weights are used.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float theta = std::acos(dot);
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                 a.w * wa + b.w * wb};
    // Linear weights leave the result slightly short of unit length, so it is scaled back.
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace engine
