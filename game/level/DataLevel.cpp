/*
 * Reads the two bounds of the level map from JSON and returns them only when both pass; the first
 * problem ends the read with its one-line reason.
 */
#include "game/level/DataLevel.h"

#include "engine/core/Resources.h"

namespace leverleap {

std::optional<DataLevel> DataLevel::Load(std::string* error) {
    std::string why;
    auto json = engine::Resources::LoadJson("DataLevel", &why);
    auto fail = [&](const std::string& line) -> std::optional<DataLevel> {
        if (error) *error = line;
        return std::nullopt;
    };
    if (!json) return fail(why);
    if (!json->is_object()) return fail("DataLevel: not a JSON object");
    DataLevel data;
    for (auto [key, field] : {std::pair{"maxLevel", &data.maxLevel}, {"maxIdBg", &data.maxIdBg}}) {
        auto it = json->find(key);
        if (it == json->end() || !it->is_number_integer())
            return fail(std::string("DataLevel: \"") + key + "\" is missing or not an integer");
        const auto value = it->get<long long>();
        // Tested on the wide value, before the cast: 5000000000 is refused here instead of
        // becoming some other int.
        if (value < 1 || value > 100000)
            return fail(std::string("DataLevel: \"") + key + "\" must be between 1 and 100000");
        *field = static_cast<int>(value);
    }
    return data;
}

}  // namespace leverleap
