#include "game/core/Required.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <typeindex>
#include <utility>

namespace leverleap {

namespace {

// The type's name without its namespace: "Game" for leverleap::Game.
std::string ShortName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

void ReportMissingPart(const engine::Component& owner, const std::type_info& type) {
    // Instance ids are never reused in a process, so an owner made later asks afresh.
    static std::set<std::pair<int, std::type_index>> reported;
    if (!reported.emplace(owner.GetInstanceID(), std::type_index(type)).second) return;
    engine::Log::Error(owner.gameObject().name + ": the scene has no " + ShortName(type));
}

}  // namespace leverleap
