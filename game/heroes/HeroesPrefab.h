#pragma once
// The heroes screen of the home scene and its strip of hero cards, as an editor would hold
// them: the panel with its belt, spotlight, random box, gem video, messages and reveal, and
// the three card templates.

#include <string>

#include "engine/core/GameObject.h"
#include "game/heroes/DataHeros.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class ConveyorController;
class HeroesScreenController;
class ItemShop;
class ShopMainHomeController;

/// What the builder made, for the home screen to connect.
struct HeroesScreen {
    /// The screen's controller, on the panel "panleShop"; made by BuildHeroesScreen.
    HeroesScreenController& screen;
    /// The strip of cards, made by BuildHomeShopStrip(); its cards come with its Init().
    ShopMainHomeController& shop;
    /// The belt, with the strip and the spotlight it watches; made by BuildHeroesScreen.
    ConveyorController& conveyor;
    /// The gem icon of the screen's balance, where the gems it pays fly.
    engine::GameObject& gemIcon;
};

/// Under canvas: the hidden heroes panel "panleShop" and, beside it (always active, so the
/// notification dot and the granted cards stay current while the panel is closed), the
/// strip "ShopMainHomeController" whose cards go into the panel's belt. The cards are built
/// by the strip's Init, which the home scene calls once it has started. The hero table and
/// limits are copied into the screen and the strip.
HeroesScreen BuildHeroesScreen(engine::Transform& canvas, const DataHeros& heroes,
                               const DataViewReward& limits);

/// The strip of cards: a component on a new object under parent, its cards going into
/// content, laid out so that every card's hero can stand in the middle of a viewport of
/// viewportWidth.
ShopMainHomeController& BuildHomeShopStrip(engine::Transform& parent, engine::Transform& content,
                                           float viewportWidth, const DataHeros& heroes,
                                           const DataViewReward& limits);

/// A hero card from a template, "ElementFrist", "Element" or "ElementFinal", under parent;
/// nullptr (with an error line) for any other name.
ItemShop* BuildHeroCard(const std::string& templateName, engine::Transform& parent);

}  // namespace leverleap
