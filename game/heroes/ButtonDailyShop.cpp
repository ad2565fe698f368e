/*
 * Forwards the button's click to the installed hook, if any.
 */
#include "game/heroes/ButtonDailyShop.h"

namespace leverleap {

void ButtonDailyShop::DailyButtonClick() {
    if (dailyButtonShop) dailyButtonShop();
}

}  // namespace leverleap
