#pragma once
// Named parameters and the state machine that turns them into a skeleton's animations.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonComponent;

/// Drives the skeleton on its own object (or, failing that, the first in its children).
/// Once a frame, before the skeleton poses, it takes at most one transition; entering a
/// state plays its animation on the skeleton's track 0. A disabled animator decides nothing
/// and the skeleton plays on by itself.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);

    /// Multiplies the playback speed of the driven skeleton; 1 unless set.
    float speed = 1;

    /// Parameter values. Setting or reading an unknown name, or one of another type, logs a
    /// warning and does nothing (reads give 0 or false).
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// The state it is in ("" before its first frame), and how long it has played it,
    /// in seconds of animation time.
    const std::string& currentState() const { return m_current; }
    float stateTime() const { return m_stateTime; }
    /// The state's share of its animation played so far (1 at its end).
    float normalizedTime() const;

    void Awake() override;
    void LateUpdate() override;

    /// Takes a transition if one is due; once a frame, whoever asks first.
    void Evaluate();

private:
    struct Value {
        AnimatorParameterType type;
        float value;
    };
    Value* Find(std::string_view name, AnimatorParameterType type, const char* verb);
    const Value* Find(std::string_view name, AnimatorParameterType type, const char* verb) const;
    bool Holds(const AnimatorCondition& c) const;
    bool Due(const AnimatorTransition& t) const;
    void Enter(const std::string& state, float mix);
    float StateDuration() const;

    AnimatorController m_controller;
    std::vector<std::pair<std::string, Value>> m_values;
    Ref<SkeletonComponent> m_target;
    std::string m_current;
    float m_stateTime = 0;
    int m_evaluatedFrame = -1;
};

}  // namespace engine
