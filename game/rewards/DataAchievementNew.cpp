/*
 * Turns the quest JSON into a DataAchievementNew record that is either whole or empty. Load
 * fetches the document and passes it to FromJson, which walks quests and their steps through one
 * ContentReader. The reader gathers problems along the way, and its verdict is taken once, after
 * the loops.
 */
#include "game/rewards/DataAchievementNew.h"

#include "game/profile/ContentReader.h"

namespace leverleap {

DataAchievementNew DataAchievementNew::FromJson(const nlohmann::json& json,
                                                std::string_view resource) {
    ContentReader reader{std::string(resource)};
    DataAchievementNew data;
    if (!reader.IsObject(json, "the top level")) {
        reader.ReportProblem();
        return {};
    }
    if (const nlohmann::json* list = reader.Array(json, "lstAchievement", "")) {
        const size_t count = reader.Bounded(*list, "lstAchievement", kMaxQuests);
        for (size_t i = 0; i < count; ++i) {
            const std::string where = "lstAchievement[" + std::to_string(i) + "]";
            const nlohmann::json& item = (*list)[i];
            // Stops rather than skips: dropping one entry would move the later quests to other
            // positions, and position is a quest's identity.
            if (!reader.IsObject(item, where)) break;
            Achievement a;
            reader.Read(item, "type", where, a.type);
            reader.Read(item, "dailyQuestTitle", where, a.dailyQuestTitle);
            reader.Read(item, "dailyQuestValue", where, a.dailyQuestValue);
            reader.Read(item, "dailyQuestCurrent", where, a.dailyQuestCurrent);
            reader.Read(item, "isLocked", where, a.isLocked);
            if (const nlohmann::json* steps = reader.Array(item, "lstAchievementStep", where)) {
                const size_t stepCount =
                    reader.Bounded(*steps, where + ".lstAchievementStep", kMaxSteps);
                for (size_t s = 0; s < stepCount; ++s) {
                    const std::string at = where + ".lstAchievementStep[" + std::to_string(s) + "]";
                    // Leaves the step loop alone; the quest is still appended below, and
                    // reader.ok() decides afterwards whether the record survives.
                    if (!reader.IsObject((*steps)[s], at)) break;
                    AchievementStep step;
                    reader.Read((*steps)[s], "dailyQuestMaxValue", at, step.dailyQuestMaxValue);
                    reader.Read((*steps)[s], "dailyQuestReward", at, step.dailyQuestReward);
                    a.lstAchievementStep.push_back(step);
                }
            }
            data.lstAchievement.push_back(std::move(a));
        }
    }
    // Tested before loaded is set, so a half-filled list never reaches the caller.
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    // Means the reading succeeded, not that there are quests: an empty array also ends here.
    data.loaded = true;
    return data;
}

DataAchievementNew DataAchievementNew::Load(std::string_view resource) {
    auto json = ContentReader::Load(resource);
    return json ? FromJson(*json, resource) : DataAchievementNew{};
}

}  // namespace leverleap
