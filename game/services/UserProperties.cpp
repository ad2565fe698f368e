/*
 * Copies the player's progress totals to the analytics service as user properties, turning each
 * number into text on the way. Apart from the level, which the caller passes in, the values are
 * read from the progress store at the moment of the call. Nothing is cached here, so a property is
 * only as fresh as the last call that set it.
 */
#include "game/services/UserProperties.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

namespace {

void Set(const char* property, long long value) {
    engine::Services::analytics().SetUserProperty(property, std::to_string(value));
}

// The totals live in the progress store; without one (a scene built without it) there is
// nothing to report.
GameDataController* Store() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) engine::Log::Warning("user properties: no progress store in this scene");
    return store;
}

}  // namespace

void UserProperties::SetDieCount() {
    if (auto* store = Store()) Set("die_count", store->GetDieCount());
}

void UserProperties::SetLevelNow(int value) {
    Set("level", value);
}

void UserProperties::SetCollectedCharacters() {
    if (auto* store = Store()) Set("collected_characters", store->GetCollectedCharacter());
}

// Calendar 10, offline 20, levels 30 and quests 40 send "100".
void UserProperties::SetCollectedGem() {
    auto* store = Store();
    if (!store) return;
    // Summed wide: four totals that each fit an int need not fit one together.
    long long total = static_cast<long long>(store->GetDailyLoginGem()) +
                      store->GetOfflineRewardGem() + store->GetInGameGem() + store->GetQuestGem();
    Set("collected_gems", total);
}

// The sum contains this total, so both are sent together; each looks up the store itself, so a
// missing store is warned about twice.
void UserProperties::SetDailyLoginGem() {
    SetCollectedGem();
    if (auto* store = Store()) Set("daily_login_gems", store->GetDailyLoginGem());
}

void UserProperties::SetOfflineRewardGem() {
    SetCollectedGem();
    if (auto* store = Store()) Set("offline_reward_gems", store->GetOfflineRewardGem());
}

void UserProperties::SetInGameGem() {
    SetCollectedGem();
    if (auto* store = Store()) Set("ingame_gems", store->GetInGameGem());
}

void UserProperties::SetQuestGem() {
    SetCollectedGem();
    if (auto* store = Store()) Set("quest_gems", store->GetQuestGem());
}

void UserProperties::SetWatchAdsGem() {
    if (auto* store = Store()) Set("watch_ads_gems", store->GetWatchAdsGem());
}

}  // namespace leverleap
