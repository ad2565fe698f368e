#pragma once
// The hero table ("Heroes"): hero id p + 1 at position p.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/heroes/PackShop.h"

namespace leverleap {

struct DataInShop {
    /// The hero records, hero id p + 1 at position p; filled by DataHeros::FromJson().
    std::vector<PackShop> lstPackShop;
};

struct DataHeros {
    /// The document's "dataShop" object; filled by FromJson().
    DataInShop dataShop;

    /// The most heroes, and grants of one hero, that are read.
    static constexpr size_t kMaxHeroes = 50;
    /// The most grants (lstReturn entries) of one hero that FromJson() reads.
    static constexpr size_t kMaxGrants = 5;

    /// The record of {"dataShop": {"lstPackShop": [...]}}. A malformed document (a field of
    /// the wrong type, an enumeration value out of its range) gives an empty table and one
    /// error line naming resource; an id that is not its position + 1 gives a warning.
    static DataHeros FromJson(const nlohmann::json& json, std::string_view resource);
    /// Loads and reads the resource; empty, with one error line, when missing or malformed.
    static DataHeros Load(std::string_view resource = "Heroes");

    /// The hero at an id (position id - 1), or nullptr when the table has none there.
    const PackShop* Hero(int id) const;
    /// Ids of the heroes every player owns from the first start (buy type starter).
    std::vector<int> StarterIds() const;
};

}  // namespace leverleap
