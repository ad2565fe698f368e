// The kinds of tween: transform positions and scales, rotations, colours, texts and plain
// values. Each reads its start value in Begin, so a tween queued behind another starts from
// where that one left the target.

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/RichText.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

namespace {
// Unclamped, unlike Mathf::Lerp and Vec3::Lerp: the back curves overshoot on purpose.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Some axes of a transform's world position, local position or local scale. The axes left
// out are read afresh each frame, so a MoveX and a MoveY on one object run side by side.
class VectorTween final : public Tween {
public:
    enum class Channel { Position, LocalPosition, LocalScale };
    static constexpr unsigned kX = 1, kY = 2, kZ = 4, kAll = kX | kY | kZ;

    VectorTween(Transform& t, Channel channel, unsigned axes, Vec3 to, float seconds)
        : Tween(t, seconds), m_transform(t), m_channel(channel), m_axes(axes), m_to(to) {}

private:
    void Begin() override { m_from = Read(); }
    void Apply(float progress) override { Write(Lerp(m_from, m_to, progress)); }
    void Finish() override { Write(m_to); }

    Vec3 Read() const {
        switch (m_channel) {
            case Channel::Position:
                return m_transform.position();
            case Channel::LocalPosition:
                return m_transform.localPosition();
            case Channel::LocalScale:
                return m_transform.localScale();
        }
        return {};
    }
    void Write(Vec3 value) {
        Vec3 v = m_axes == kAll ? value : Read();
        for (int axis = 0; axis < 3; ++axis)
            if (m_axes & (1u << axis)) Axis(v, axis) = Axis(value, axis);
        switch (m_channel) {
            case Channel::Position:
                m_transform.SetPosition(v);
                break;
            case Channel::LocalPosition:
                m_transform.SetLocalPosition(v);
                break;
            case Channel::LocalScale:
                m_transform.SetLocalScale(v);
                break;
        }
    }

    Transform& m_transform;  // the target: the step drops this tween once it is gone
    Channel m_channel;
    unsigned m_axes;
    Vec3 m_from;
    Vec3 m_to;
};

class RotateTween final : public Tween {
public:
    RotateTween(Transform& t, Vec3 to, float seconds)
        : Tween(t, seconds), m_transform(t), m_to(to) {}

private:
    void Begin() override {
        m_from = Read();
        m_turn = {Mathf::DeltaAngle(m_from.x, m_to.x), Mathf::DeltaAngle(m_from.y, m_to.y),
                  Mathf::DeltaAngle(m_from.z, m_to.z)};
    }
    void Apply(float progress) override { Write(m_from + m_turn * progress); }
    void Finish() override { Write(m_to); }

    // A root's local angles are its world angles, kept as set (270 stays 270); going
    // through a quaternion would fold them back into [0, 360).
    Vec3 Read() const {
        return m_transform.parent() ? m_transform.eulerAngles() : m_transform.localEulerAngles();
    }
    void Write(Vec3 degrees) {
        if (m_transform.parent())
            m_transform.SetEulerAngles(degrees);
        else
            m_transform.SetLocalEulerAngles(degrees);
    }

    Transform& m_transform;
    Vec3 m_from;
    Vec3 m_to;
    Vec3 m_turn;
};

// A colour field inside a component. Channels stay within [0, 1]: a back curve's overshoot
// has no meaning for a colour, and a renderer must never see alpha -0.1.
class ColorTween final : public Tween {
public:
    ColorTween(Component& target, Color& colour, Color to, bool alphaOnly, float seconds)
        : Tween(target, seconds), m_colour(colour), m_to(to), m_alphaOnly(alphaOnly) {}

private:
    void Begin() override { m_from = m_colour; }
    void Apply(float progress) override {
        auto channel = [&](float a, float b) { return Mathf::Clamp01(Lerp(a, b, progress)); };
        m_colour.a = channel(m_from.a, m_to.a);
        if (m_alphaOnly) return;
        m_colour.r = channel(m_from.r, m_to.r);
        m_colour.g = channel(m_from.g, m_to.g);
        m_colour.b = channel(m_from.b, m_to.b);
    }
    void Finish() override {
        if (m_alphaOnly)
            m_colour.a = m_to.a;
        else
            m_colour = m_to;
    }

    Color& m_colour;  // lives inside the target, which the step checks first
    Color m_from;
    Color m_to;
    bool m_alphaOnly;
};

class TextTween final : public Tween {
public:
    TextTween(Component& target, std::string& text, std::string full, float seconds)
        : Tween(target, seconds), m_text(text), m_full(std::move(full)) {}

private:
    void Begin() override {
        m_previous = m_text;
        m_length = VisibleLength(m_full);
    }
    void Apply(float progress) override {
        long n = std::lround(progress * static_cast<float>(m_length));
        int typed = static_cast<int>(std::clamp(n, 0L, static_cast<long>(m_length)));
        if (typed == m_typed) return;  // most frames type nothing new
        m_typed = typed;
        m_text = TypeOver(m_previous, m_full, typed);
    }
    void Finish() override { m_text = m_full; }

    std::string& m_text;  // lives inside the target, which the step checks first
    std::string m_full;
    std::string m_previous;
    int m_length = 0;
    int m_typed = -1;
};

class ValueTween final : public Tween {
public:
    ValueTween(Object& target, float from, float to, float seconds,
               std::function<void(float)> setter)
        : Tween(target, seconds), m_from(from), m_to(to), m_setter(std::move(setter)) {}

private:
    void Begin() override {}
    void Apply(float progress) override { m_setter(Lerp(m_from, m_to, progress)); }
    void Finish() override { m_setter(m_to); }

    float m_from;
    float m_to;
    std::function<void(float)> m_setter;
};

using Channel = VectorTween::Channel;

Tween& MoveAxes(Transform& t, Channel channel, unsigned axes, Vec3 to, float seconds) {
    return detail::Launch(std::make_unique<VectorTween>(t, channel, axes, to, seconds));
}
}  // namespace

Tween& MoveX(Transform& t, float toX, float seconds) {
    return MoveAxes(t, Channel::Position, VectorTween::kX, {toX, 0, 0}, seconds);
}
Tween& MoveY(Transform& t, float toY, float seconds) {
    return MoveAxes(t, Channel::Position, VectorTween::kY, {0, toY, 0}, seconds);
}
Tween& Move(Transform& t, Vec3 to, float seconds) {
    return MoveAxes(t, Channel::Position, VectorTween::kAll, to, seconds);
}
Tween& LocalMove(Transform& t, Vec3 to, float seconds) {
    return MoveAxes(t, Channel::LocalPosition, VectorTween::kAll, to, seconds);
}
Tween& LocalMoveX(Transform& t, float toX, float seconds) {
    return MoveAxes(t, Channel::LocalPosition, VectorTween::kX, {toX, 0, 0}, seconds);
}
Tween& LocalMoveY(Transform& t, float toY, float seconds) {
    return MoveAxes(t, Channel::LocalPosition, VectorTween::kY, {0, toY, 0}, seconds);
}
Tween& Scale(Transform& t, Vec3 to, float seconds) {
    return MoveAxes(t, Channel::LocalScale, VectorTween::kAll, to, seconds);
}
Tween& Scale(Transform& t, float to, float seconds) {
    return Scale(t, Vec3(to, to, to), seconds);
}

Tween& Rotate(Transform& t, Vec3 eulerDegrees, float seconds) {
    return detail::Launch(std::make_unique<RotateTween>(t, eulerDegrees, seconds));
}

Tween& Fade(Component& target, Color& colour, float toAlpha, float seconds) {
    Color to = colour;
    to.a = toAlpha;
    return detail::Launch(std::make_unique<ColorTween>(target, colour, to, true, seconds));
}
Tween& ColorTo(Component& target, Color& colour, Color to, float seconds) {
    return detail::Launch(std::make_unique<ColorTween>(target, colour, to, false, seconds));
}

Tween& TypeText(Component& target, std::string& text, std::string full, float seconds) {
    return detail::Launch(std::make_unique<TextTween>(target, text, std::move(full), seconds));
}

Tween& Value(Object& target, float from, float to, float seconds,
             std::function<void(float)> setter) {
    return detail::Launch(
        std::make_unique<ValueTween>(target, from, to, seconds, std::move(setter)));
}

}  // namespace engine::tween
