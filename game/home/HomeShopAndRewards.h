#pragma once
// The home screen's heroes screen, hero strip and reward panels, connected to its buttons.

namespace engine {
class Transform;
}

namespace leverleap {

class MainHomeController;
class MenuScreenController;

/// Builds the heroes screen (with the strip of hero cards) and the quest, calendar and
/// offline-reward panels under canvas, and hands them to the home screen's controllers:
/// its buttons open them, claims fly gems to its balance, a hero chosen dresses its hero.
void BuildHomeShopAndRewards(engine::Transform& canvas, MainHomeController& home,
                             MenuScreenController& screen);

}  // namespace leverleap
