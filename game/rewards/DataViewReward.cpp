/*
 * Reads four limits and gem amounts from a flat JSON object, refusing the record as a whole if one
 * is mistyped or negative. FromJson drives both the reading and the sign check from one table of
 * names and members.
 */
#include "game/rewards/DataViewReward.h"

#include "engine/core/Log.h"
#include "game/profile/ContentReader.h"

namespace leverleap {

DataViewReward DataViewReward::FromJson(const nlohmann::json& json, std::string_view resource) {
    ContentReader reader{std::string(resource)};
    DataViewReward data;
    if (!reader.IsObject(json, "the top level")) {
        reader.ReportProblem();
        return {};
    }
    struct Field {
        const char* name;
        // A reference into data, so reading through the table fills the record directly; a new row
        // gets both loops.
        int32_t& value;
    };
    const Field fields[] = {{"maxViewRewardButtonOnDay", data.maxViewRewardButtonOnDay},
                            {"maxcharacterBuyOnDay", data.maxcharacterBuyOnDay},
                            {"gemReward", data.gemReward},
                            {"gemRandom", data.gemRandom}};
    for (const Field& f : fields) reader.Read(json, f.name, "", f.value);
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    // A negative price would pay the player for opening the box; a negative reward would
    // take gems for a watched video.
    for (const Field& f : fields) {
        // Zero passes. The first negative field is logged and ends the check.
        if (f.value < 0) {
            engine::Log::Error("content: " + std::string(resource) + ": " + f.name + " is " +
                               std::to_string(f.value) + ", below 0; it is left empty");
            return {};
        }
    }
    return data;
}

DataViewReward DataViewReward::Load(std::string_view resource) {
    auto json = ContentReader::Load(resource);
    return json ? FromJson(*json, resource) : DataViewReward{};
}

}  // namespace leverleap
