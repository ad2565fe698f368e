#pragma once
// One record of the hero table: who the hero is, how the card sells it, what buying grants.

#include <cstdint>
#include <string>
#include <vector>

namespace leverleap {

enum class TypeItemBuy : int32_t { itemHero = 0, diamond = 1 };

/// How a hero is obtained.
enum class TypeBuy : int32_t {
    openRandom = 0,
    ads = 1,
    starter = 2,
    sealed = 3,
    diamond = 4,
    daily = 5
};

/// The hero's cheer animation; each member's name is the animation's.
enum class TypeAnim : int32_t {
    action5 = 0,
    action6 = 1,
    action7 = 2,
    action8 = 3,
    action9 = 4,
    sad6 = 5,
    sad7 = 6
};

/// The animation name of a cheer.
const char* AnimationName(TypeAnim anim);

struct ItemBuy {
    /// The grant's kind, stored only: every kind grants hero idItem; read by DataHeros::FromJson().
    TypeItemBuy typeItemBuy = TypeItemBuy::itemHero;
    /// The id of the hero the grant gives; read by DataHeros::FromJson().
    int32_t idItem = 0;  // the hero made owned
    /// An amount stored with the grant and not otherwise used; read by DataHeros::FromJson().
    int32_t valueReturn = 0;
};

struct PackShop {
    /// The hero id, also the figure's skin "Char<id>"; read by DataHeros::FromJson().
    int32_t id = 0;  // the hero id: list position + 1
    /// The picture also picks the face's colour (ItemShop::Init); read by DataHeros::FromJson().
    std::string imgButtonBuy;  // the name of the buy button's picture
    /// The hero's name where the language has no "hero.<id>"; read by DataHeros::FromJson().
    std::string namePack;
    /// What buying the card grants, at most kMaxGrants; read by DataHeros::FromJson().
    std::vector<ItemBuy> lstReturn;
    /// How the hero is obtained, which arms the card's buttons; read by DataHeros::FromJson().
    TypeBuy typeBuy = TypeBuy::openRandom;
    /// The price of the card's hero; read by DataHeros::FromJson().
    int32_t price = 0;  // gems, or videos for an ads card
    /// The cheer the hero dances under the light or when won; read by DataHeros::FromJson().
    TypeAnim nameAnim = TypeAnim::action5;
};

}  // namespace leverleap
