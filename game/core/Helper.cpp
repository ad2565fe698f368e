#include "game/core/Helper.h"

namespace leverleap {

engine::Routine Helper::StartAction(std::function<void()> action, float timeDelay) {
    co_await engine::WaitForSeconds(timeDelay);
    action();
}

engine::Routine Helper::StartAction(std::function<void()> action, std::function<bool()> condition) {
    co_await engine::WaitUntil(std::move(condition));
    action();
}

}  // namespace leverleap
