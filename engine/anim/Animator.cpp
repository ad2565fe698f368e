/*
 * Holds named parameters and runs a state machine that picks the animation on the target
 * skeleton's track 0. Setters only store values; Evaluate later tests the transitions against them
 * and enters at most one new state through a transition. Both this LateUpdate and the skeleton's
 * call Evaluate, and m_evaluatedFrame lets only the first call in a frame act, so the order of the
 * two components does not change the decision. The state's own clock then moves on separately from
 * the track entry's.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator(AnimatorController controller) : m_controller(std::move(controller)) {
    // Reads m_controller because the argument has been moved from. Values of every type are kept
    // as floats, and lookups take the first entry with a matching name.
    for (const AnimatorParameter& p : m_controller.parameters)
        m_values.push_back({p.name, {p.type, p.defaultValue}});
}

void Animator::Awake() {
    SkeletonComponent* target = GetComponent<SkeletonComponent>();
    if (!target) target = gameObject().GetComponentInChildren<SkeletonComponent>();
    m_target = target;
    // Registering as driver lets the skeleton ask for a decision before it poses. With no skeleton
    // found, states still change but play nothing.
    if (target) target->SetDriver(this);
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                const char* verb) {
    for (auto& [n, v] : m_values) {
        if (n != name) continue;
        if (v.type == type) return &v;
        Log::Warning(std::string("animator on '") + gameObject().name + "': cannot " + verb + " '" +
                     std::string(name) + "' as a " + TypeName(type) + ", it is a " +
                     TypeName(v.type));
        return nullptr;
    }
    Log::Warning(std::string("animator on '") + gameObject().name + "': no parameter '" +
                 std::string(name) + "'");
    return nullptr;
}

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                      const char* verb) const {
    // Dropping const is acceptable here because the other overload only searches and logs; the
    // result is const again for the caller.
    return const_cast<Animator*>(this)->Find(name, type, verb);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float, "set")) v->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int, "set"))
        v->value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool, "set")) v->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "set")) v->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "reset")) v->value = 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Float, "read");
    return v ? v->value : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Int, "read");
    return v ? static_cast<int>(v->value) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool, "read");
    return v && v->value != 0;
}

// Tests the stored float without checking the parameter's type, so If works on a trigger as on a
// bool. Equals and NotEqual compare exactly, with no tolerance.
bool Animator::Holds(const AnimatorCondition& c) const {
    for (const auto& [n, v] : m_values) {
        if (n != c.parameter) continue;
        switch (c.mode) {
            case ConditionMode::If:
                return v.value != 0;
            case ConditionMode::IfNot:
                return v.value == 0;
            case ConditionMode::Greater:
                return v.value > c.threshold;
            case ConditionMode::Less:
                return v.value < c.threshold;
            case ConditionMode::Equals:
                return v.value == c.threshold;
            case ConditionMode::NotEqual:
                return v.value != c.threshold;
        }
    }
    return false;  // a condition on a parameter the machine lacks never holds
}

float Animator::StateDuration() const {
    for (const AnimatorStateData& s : m_controller.states)
        if (s.name == m_current) {
            const SkeletonComponent* target = m_target.get();
            const Animation* a = target ? target->data().FindAnimation(s.animation) : nullptr;
            return a ? a->duration : 0;
        }
    return 0;
}

// Not wrapped for loops: 3 s into a 2 s animation gives 1.5, so an exit time of 1.5 means halfway
// through the second pass. A state without a playable length counts as finished, which keeps an
// exit time of 1 from blocking it forever.
float Animator::normalizedTime() const {
    float d = StateDuration();
    return d > 0 ? m_stateTime / d : 1;
}

bool Animator::Due(const AnimatorTransition& t) const {
    // With neither a condition nor an exit time there is nothing to wait for, and the transition
    // would otherwise fire on every evaluation.
    if (t.conditions.empty() && t.exitTime < 0) return false;
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

// An unknown state leaves the current one and its clock alone. A known state is entered even if
// its animation cannot be played; the skeleton then carries on with what it had.
void Animator::Enter(const std::string& state, float mix) {
    const AnimatorStateData* data = nullptr;
    for (const AnimatorStateData& s : m_controller.states)
        if (s.name == state) data = &s;
    if (!data) {
        Log::Warning("animator on '" + gameObject().name + "': no state '" + state + "'");
        return;
    }
    m_current = state;
    m_stateTime = 0;
    if (SkeletonComponent* target = m_target.get()) {
        if (TrackEntry* e = target->SetAnimation(0, data->animation, data->loop))
            e->mixDuration = mix;
    }
}

void Animator::Evaluate() {
    // A disabled animator returns before the frame is marked, so one enabled later in the same
    // frame can still decide.
    if (m_evaluatedFrame == Time::frameCount || !isActiveAndEnabled()) return;
    m_evaluatedFrame = Time::frameCount;
    if (m_current.empty()) {
        const std::string& first = m_controller.defaultState.empty() && !m_controller.states.empty()
                                       ? m_controller.states.front().name
                                       : m_controller.defaultState;
        if (first.empty()) return;
        // The first state cuts in without a crossfade. Evaluation then goes on, so a transition
        // out of it can already fire in this frame.
        Enter(first, 0);
    }
    // Uses up only the triggers this transition tested; bools and numbers keep their values, and
    // so do triggers tested by transitions that did not fire.
    auto fire = [&](const AnimatorTransition& t) {
        for (const AnimatorCondition& c : t.conditions)
            for (auto& [n, v] : m_values)
                if (n == c.parameter && v.type == AnimatorParameterType::Trigger) v.value = 0;
        Enter(t.to, t.duration);
    };
    for (const AnimatorTransition& t : m_controller.transitions)
        if (t.from.empty() && (t.to != m_current || t.canTransitionToSelf) && Due(t)) {
            fire(t);
            return;
        }
    // List order is priority: the first due transition wins and the rest wait for another frame.
    for (const AnimatorTransition& t : m_controller.transitions)
        if (t.from == m_current && Due(t)) {
            fire(t);
            return;
        }
}

void Animator::LateUpdate() {
    Evaluate();
    const SkeletonComponent* target = m_target.get();
    // Scales time by the same factors the skeleton applies to its tracks, so exit times follow the
    // visible animation: a 0.02 s frame at speed 2 and timeScale 0.5 adds 0.02.
    m_stateTime += Time::deltaTime * speed * (target ? target->timeScale : 1);
}

}  // namespace engine
