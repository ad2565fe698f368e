/*
 * Shapes game events into named parameters and sends them to the analytics service, then to the
 * social network's app-event log. The static senders keep no state: they build their lists with
 * Int, Text and Flag, and all but LogQuitGameSession hand them to SendToBoth. Event and parameter
 * names leave the game exactly as spelt here, so renaming one changes what the receivers see.
 */
#include "game/services/LogEventFireBase.h"

#include <vector>

#include "engine/services/Services.h"
#include "game/services/SocialNetworkStartUp.h"

namespace leverleap {

namespace {

using engine::AnalyticsParameter;
using engine::Services;
using Parameters = std::vector<AnalyticsParameter>;

// The helper chosen, not the argument, decides the type sent: a bool given to Int would go out as
// 0 or 1.
AnalyticsParameter Int(const char* name, int64_t value) {
    return {name, value};
}
AnalyticsParameter Text(const char* name, const std::string& value) {
    return {name, value};
}
AnalyticsParameter Flag(const char* name, bool value) {
    return {name, value};
}

void SendToBoth(const std::string& event, const Parameters& parameters) {
    Services::analytics().LogEvent(event, parameters);
    Services::social().LogAppEvent(event, parameters);
}

}  // namespace

void LogEventFireBase::Awake() {
    StartSocialNetwork();
}

// Reads and clears no counter itself; the caller passes the level's counts and looks after
// resetting them.
void LogEventFireBase::LogLevelUp(int level, int dieCount, int reviveCount, int hintCount) {
    SendToBoth("level_up", {Int("level", level), Int("die_count", dieCount),
                            Int("revive_count", reviveCount), Int("hint_count", hintCount)});
}

void LogEventFireBase::LogLevelFinished(int level, int chracterId, bool pass) {
    // This event and start_level spell the key chracter_id, while player_death and
    // open_random_character use character_id and start_playing uses selected_character_id. A query
    // across events has to name all three.
    SendToBoth("level_finished",
               {Int("level", level), Int("chracter_id", chracterId), Flag("pass", pass)});
}

void LogEventFireBase::LogStartLevel(int level, int chracterId) {
    SendToBoth("start_level", {Int("level", level), Int("chracter_id", chracterId)});
}

void LogEventFireBase::LogStartPlaying(int characterId) {
    SendToBoth("start_playing", {Int("selected_character_id", characterId)});
}

void LogEventFireBase::LogPlayerDeath(int leverIndex, int level, int characterId) {
    SendToBoth("player_death", {Int("lever_index", leverIndex), Int("level", level),
                                Int("character_id", characterId)});
}

void LogEventFireBase::LogWatchRewardAds(const std::string& purpose, int gem, bool hasVideo) {
    SendToBoth("watch_rewarded_ads",
               {Int("gems", gem), Flag("has_video", hasVideo), Text("purpose", purpose)});
}

void LogEventFireBase::LogFinishAchievement(const std::string& achievementTitle, int gems,
                                            int quantity) {
    SendToBoth("finish_achievement", {Text("achievement_title", achievementTitle),
                                      Int("gems", gems), Int("quantity", quantity)});
}

void LogEventFireBase::LogDailyReward(const std::string& bountyType, int day,
                                      const std::string& characterName, int gems) {
    // Both character_name and gems are sent whatever the bounty type, so the caller must supply a
    // value even for the one that does not apply.
    SendToBoth("claim_daily_reward", {Text("bounty_type", bountyType), Int("day", day),
                                      Text("character_name", characterName), Int("gems", gems)});
}

void LogEventFireBase::LogOfflineReward(int gems, int64_t seconds) {
    SendToBoth("claim_offline_reward", {Int("gems", gems), Int("seconds", seconds)});
}

void LogEventFireBase::LogOpenCharacter(int characterId, int) {
    SendToBoth("open_random_character", {Int("character_id", characterId)});
}

// Despite its name, sessionCount goes out as die_count, so callers must pass a number of deaths.
void LogEventFireBase::LogQuitGameSession(int sessionCount, int reviveCount) {
    Parameters parameters{Int("die_count", sessionCount), Int("revive_count", reviveCount)};
    // SendToBoth is not used because only the social half depends on the SDK's state; analytics
    // gets the event either way.
    Services::analytics().LogEvent("quit_game", parameters);
    if (Services::social().IsInitialized()) Services::social().LogAppEvent("quit_game", parameters);
}

void LogEventFireBase::LogButtonClick(const std::string& buttonName,
                                      const std::string& screenName) {
    SendToBoth("button_click", {Text("button_name", buttonName), Text("screen_name", screenName)});
}

}  // namespace leverleap
