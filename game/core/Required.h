#pragma once
// A part a component cannot do its work without, looked up so that a missing one is said:
// wiring a builder forgot shows as one error line (and fails the headless tests) instead of
// a step skipped in silence.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace leverleap {

/// The part, or null after one error line naming the owner's object and the part:
/// "Finish: its flag is not set".
template <class T>
T* Required(const engine::Component& owner, const engine::Ref<T>& part, std::string_view name) {
    if (T* found = part.get()) return found;
    engine::Log::Error(owner.gameObject().name + ": its " + std::string(name) + " is not set");
    return nullptr;
}

/// Says once per owner that the scene has no part of the type: "Player: the scene has no
/// Game". An owner that asks every frame still makes one line.
void ReportMissingPart(const engine::Component& owner, const std::type_info& type);

/// The scene's registered T (its static `instance`), or null after the one error line of
/// ReportMissingPart.
template <class T>
T* Required(const engine::Component& owner) {
    if (T* found = T::instance.get()) return found;
    ReportMissingPart(owner, typeid(T));
    return nullptr;
}

}  // namespace leverleap
