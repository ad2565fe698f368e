#pragma once
// The hero table is content too: any bytes give a table or an empty one with one error
// line, and every enumeration in an accepted table is within its range.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/heroes/DataHeros.h"

namespace leverleap::fuzz {

inline int FuzzHeroes(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::ContentRoot();
    fuzz::WriteResource("Heroes", text);
    const DataHeros heroes = DataHeros::Load("Heroes");
    for (const PackShop& pack : heroes.dataShop.lstPackShop) {
        if (static_cast<int>(pack.typeBuy) < 0 || static_cast<int>(pack.typeBuy) > 5 ||
            static_cast<int>(pack.nameAnim) < 0 || static_cast<int>(pack.nameAnim) > 6)
            fuzz::Broken();
        AnimationName(pack.nameAnim);
        for (const ItemBuy& grant : pack.lstReturn)
            if (static_cast<int>(grant.typeItemBuy) < 0 || static_cast<int>(grant.typeItemBuy) > 1)
                fuzz::Broken();
    }
    return 0;
}

}  // namespace leverleap::fuzz
