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
    TypeItemBuy typeItemBuy = TypeItemBuy::itemHero;
    int32_t idItem = 0;  // the hero made owned
    int32_t valueReturn = 0;
};

struct PackShop {
    int32_t id = 0;            // the hero id: list position + 1
    std::string imgButtonBuy;  // the name of the buy button's picture
    std::string namePack;
    std::vector<ItemBuy> lstReturn;
    TypeBuy typeBuy = TypeBuy::openRandom;
    int32_t price = 0;  // gems, or videos for an ads card
    TypeAnim nameAnim = TypeAnim::action5;
};

}  // namespace leverleap
