/*
 * Reads the daily-reward calendar from JSON, with two grades of fault. A malformed document or an
 * unknown kind of day gives an empty record, while a first-run day outside the calendar is set to
 * 0 with a warning and the days are kept. Load fetches the document and FromJson does the
 * checking.
 */
#include "game/rewards/DataDailyRewardNew.h"

#include "engine/core/Log.h"
#include "game/profile/ContentReader.h"

namespace leverleap {

DataDailyRewardNew DataDailyRewardNew::FromJson(const nlohmann::json& json,
                                                std::string_view resource) {
    ContentReader reader{std::string(resource)};
    DataDailyRewardNew data;
    std::string enumProblem;  // the first day of a kind that does not exist
    if (!reader.IsObject(json, "the top level")) {
        reader.ReportProblem();
        return {};
    }
    reader.Read(json, "dailyRewardCurrentDay", "", data.dailyRewardCurrentDay);
    if (const nlohmann::json* list = reader.Array(json, "lstEachDayReward", "")) {
        const size_t count = reader.Bounded(*list, "lstEachDayReward", kMaxDays);
        for (size_t i = 0; i < count; ++i) {
            const std::string where = "lstEachDayReward[" + std::to_string(i) + "]";
            const nlohmann::json& item = (*list)[i];
            if (!reader.IsObject(item, where)) break;
            EachDayReward day;
            // Read as a plain number so that it can be checked before it becomes an enum; a day
            // without the field stays a gem day.
            int32_t type = static_cast<int32_t>(day.dailyRewardType);
            reader.Read(item, "day", where, day.day);
            reader.Read(item, "dailyRewardType", where, type);
            reader.Read(item, "dailyRewardDiamond", where, day.dailyRewardDiamond);
            reader.Read(item, "dailyRewardHero", where, day.dailyRewardHero);
            // A kind of day the game has no way to pay out is malformed, as in the hero table.
            if (type != static_cast<int32_t>(TypeDailyReward::diamond) &&
                type != static_cast<int32_t>(TypeDailyReward::hero) && enumProblem.empty())
                enumProblem = where + ".dailyRewardType is " + std::to_string(type) +
                              ", not 0 (gems) or 1 (hero)";
            day.dailyRewardType = static_cast<TypeDailyReward>(type);
            data.lstEachDayReward.push_back(day);
        }
    }
    // Comes before the enum check, so a document with both faults logs one error.
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    if (!enumProblem.empty()) {
        engine::Log::Error("content: " + std::string(resource) + ": " + enumProblem +
                           "; it is left empty");
        return {};
    }
    // Signed, so that a negative day compares correctly. With 7 days, 7 or -1 falls outside 0..6
    // and becomes 0; with no days there is no range and the number stays as read.
    const auto days = static_cast<int64_t>(data.lstEachDayReward.size());
    if (days > 0 && (data.dailyRewardCurrentDay < 0 || data.dailyRewardCurrentDay >= days)) {
        engine::Log::Warning("content: " + std::string(resource) + ": dailyRewardCurrentDay is " +
                             std::to_string(data.dailyRewardCurrentDay) + ", outside days 0.." +
                             std::to_string(days - 1) + "; the calendar starts at day 0");
        data.dailyRewardCurrentDay = 0;
    }
    data.loaded = true;
    return data;
}

DataDailyRewardNew DataDailyRewardNew::Load(std::string_view resource) {
    auto json = ContentReader::Load(resource);
    return json ? FromJson(*json, resource) : DataDailyRewardNew{};
}

}  // namespace leverleap
