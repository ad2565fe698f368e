#pragma once
// What players do, reported to the analytics service and to the social network's app-event
// log at once: one sender per event. The callers supply the values; the senders only shape
// and send them.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace leverleap {

class LogEventFireBase : public engine::Component {
public:
    /// Starts the social network's SDK when the component is created, or reports the app's
    /// activation when it has started already.
    void Awake() override;

    static void LogLevelUp(int level, int dieCount, int reviveCount, int hintCount);
    static void LogLevelFinished(int level, int chracterId, bool pass);
    static void LogStartLevel(int level, int chracterId);
    static void LogStartPlaying(int characterId);
    static void LogPlayerDeath(int leverIndex, int level, int characterId);
    static void LogWatchRewardAds(const std::string& purpose, int gem, bool hasVideo);
    static void LogFinishAchievement(const std::string& achievementTitle, int gems, int quantity);
    static void LogDailyReward(const std::string& bountyType, int day,
                               const std::string& characterName, int gems);
    static void LogOfflineReward(int gems, int64_t seconds);
    /// Sends only the hero's catalogue position; the price is not part of the event.
    static void LogOpenCharacter(int characterId, int price);
    /// Reaches the social network only once its SDK reports itself initialised.
    static void LogQuitGameSession(int sessionCount, int reviveCount);
    static void LogButtonClick(const std::string& buttonName, const std::string& screenName);
};

}  // namespace leverleap
