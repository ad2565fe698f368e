/*
 * Builds the daily-reward calendar from JSON: Load fetches the parsed resource, and FromJson
 * passes it through one ContentReader, whose state at the end decides between the full calendar
 * and an empty one.
 */
#include "game/progress/DataDailyRewardNew.h"

#include "game/progress/ContentReader.h"

namespace leverleap {

DataDailyRewardNew DataDailyRewardNew::FromJson(const nlohmann::json& json,
                                                std::string_view resource) {
    ContentReader reader{std::string(resource)};
    DataDailyRewardNew data;
    if (!reader.IsObject(json, "the top level")) {
        reader.ReportProblem();
        return {};
    }
    reader.Read(json, "dailyRewardCurrentDay", "", data.dailyRewardCurrentDay);
    if (const nlohmann::json* list = reader.Array(json, "lstEachDayReward", "")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string where = "lstEachDayReward[" + std::to_string(i) + "]";
            const nlohmann::json& item = (*list)[i];
            // Leaves the loop at the first item that is not an object; the check after it settles
            // the result.
            if (!reader.IsObject(item, where)) break;
            EachDayReward day;
            // Read as a plain integer starting from the day's default type, then cast back without
            // a range check.
            int32_t type = static_cast<int32_t>(day.dailyRewardType);
            reader.Read(item, "day", where, day.day);
            reader.Read(item, "dailyRewardType", where, type);
            reader.Read(item, "dailyRewardDiamond", where, day.dailyRewardDiamond);
            reader.Read(item, "dailyRewardHero", where, day.dailyRewardHero);
            day.dailyRewardType = static_cast<TypeDailyReward>(type);
            data.lstEachDayReward.push_back(day);
        }
    }
    // Drops the days already read too, so callers never get half a calendar.
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    return data;
}

DataDailyRewardNew DataDailyRewardNew::Load(std::string_view resource) {
    auto json = ContentReader::Load(resource);
    return json ? FromJson(*json, resource) : DataDailyRewardNew{};
}

}  // namespace leverleap
