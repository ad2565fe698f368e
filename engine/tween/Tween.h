#pragma once
// Tweens: values of transforms, colours and texts moved over scaled time.
//
//     tween::MoveX(hero.transform(), 3, 1).SetEase(Ease::OutBack).OnComplete([&] { ... });
//
// A tween made during a frame first moves at the next frame's tween step (the tween step of
// the frame order in engine/app/FrameLoop.h), and reads its start value then; one made while a
// scene is built moves from frame 1. So at 0.01 s a frame a 1 s tween made in a scene build ends at
// frame 100, and a tween started by another's OnComplete starts from where that one ended.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::tween {

/// One running tween. The functions below make one and return it for chaining in the
/// statement that made it. The tween step owns it and frees it once it ends, so never keep
/// the reference: stop a tween with Kill(target).
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// The curve from time to progress; OutQuad unless set.
    Tween& SetEase(Ease ease);
    /// Runs once, right after the end value is set; never when the tween is killed or its
    /// target destroyed. It may start tweens (they move from the next frame) or kill others.
    Tween& OnComplete(std::function<void()> fn);
    /// Seconds of scaled time to wait before moving; the start value is read when they end.
    Tween& SetDelay(float seconds);

protected:
    /// A tween that lives no longer than its target.
    Tween(Object& target, float seconds);
    /// Reads the start value.
    virtual void Begin() = 0;
    /// Sets the value at an eased progress, which the back curves take outside [0, 1].
    virtual void Apply(float progress) = 0;
    /// Sets the end value exactly.
    virtual void Finish() = 0;

private:
    friend class Runner;
    /// Moves on by dt seconds; true when this advance completed the tween.
    bool Advance(double dt);

    Ref<Object> m_target;
    double m_duration;
    double m_delay = 0;
    double m_elapsed = 0;  // scaled seconds advanced so far, the delay's included
    int m_createdFrame;
    Ease m_ease = Ease::OutQuad;
    bool m_begun = false;
    bool m_ended = false;  // completed, killed or dropped: the step frees it
    std::function<void()> m_onComplete;
};

/// The world position's x (or y) of a transform.
Tween& MoveX(Transform& t, float toX, float seconds);
Tween& MoveY(Transform& t, float toY, float seconds);
/// The world position of a transform.
Tween& Move(Transform& t, Vec3 to, float seconds);
/// The local position of a transform, or its x or y.
Tween& LocalMove(Transform& t, Vec3 to, float seconds);
Tween& LocalMoveX(Transform& t, float toX, float seconds);
Tween& LocalMoveY(Transform& t, float toY, float seconds);
/// The local scale of a transform; a float scales every axis alike.
Tween& Scale(Transform& t, Vec3 to, float seconds);
Tween& Scale(Transform& t, float to, float seconds);
/// The world rotation in Euler degrees, each axis along its shortest turn (350 to 10 turns
/// +20). A transform without a parent keeps the angles as given, so it ends at exactly `to`.
Tween& Rotate(Transform& t, Vec3 eulerDegrees, float seconds);
/// The alpha of a colour field of target (an image's, a text's, a sprite's); the colour
/// lives inside target, which guards it. Channels stay within [0, 1] through overshoot.
Tween& Fade(Component& target, Color& colour, float toAlpha, float seconds);
/// Every channel of a colour field of target.
Tween& ColorTo(Component& target, Color& colour, Color to, float seconds);
/// Types `full` over a text field of target, one visible character at a time (UTF-8 code
/// points, rich-text tags copied whole; see TypeOver). The ease applies to the characters.
Tween& TypeText(Component& target, std::string& text, std::string full, float seconds);
/// Calls setter with values from `from` to `to`; the tween lives no longer than target.
Tween& Value(Object& target, float from, float to, float seconds,
             std::function<void(float)> setter);

namespace detail {
/// Hands a new tween to the tween step, which owns it from here; used by the functions above.
Tween& Launch(std::unique_ptr<Tween> tween);
}  // namespace detail

/// Stops every tween on the target without its OnComplete: the Transform of a transform
/// tween, the component (or object) given to the others. Returns how many it stopped.
int Kill(const Object& target);
/// Advances every running tween by this frame's deltaTime; the frame loop calls it.
void Step();
/// Stops every tween without completing it (scene teardown in tests and runs).
void KillAll();
/// Tweens that are running.
int ActiveCount();

}  // namespace engine::tween
