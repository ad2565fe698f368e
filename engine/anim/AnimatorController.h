#pragma once
// An animator's state machine as data: its parameters, its states (an animation each) and
// the transitions between them, with the conditions on parameters that take them.

#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // a bool or trigger is set when nonzero
};

/// If and IfNot test a bool or a trigger; the others compare a float or an int with the
/// threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateData {
    std::string name;
    std::string animation;  // on the driven skeleton's track 0
    bool loop = true;
};

/// Taken when every condition holds and, with an exit time, once the state has played that
/// share of its animation (1 = to its end). A transition from "" is from any state: those
/// are tried first, and never into the current state unless canTransitionToSelf. A
/// transition that fires uses up the triggers it tested.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;    // none when negative
    float duration = 0.1f;  // crossfade, seconds
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty
};

}  // namespace engine
