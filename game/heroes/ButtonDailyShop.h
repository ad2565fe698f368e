#pragma once
// A button of the hero cards that opens the daily reward calendar.

#include <functional>

#include "engine/core/Component.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class ButtonDailyShop : public engine::Component {
public:
    /// The home screen's DailyButtonShop, which opens the calendar without checks; the home
    /// screen's builder installs it in the scene's context. Does nothing while unset.
    static inline std::function<void()>& dailyButtonShop = sceneContext.hooks.dailyButtonShop;

    void DailyButtonClick();
};

}  // namespace leverleap
