/*
 * Passes the reminder's schedule and the moment of opening straight to the engine's notification
 * service, keeping no state and altering no argument.
 */
#include "game/services/LocalPushManager.h"

#include "engine/services/LocalNotifications.h"

namespace leverleap {

void LocalPushManager::UpdatePushConfig(int64_t pushTime, const std::string& pushText,
                                        int64_t timeFromOpen, int64_t pushInterval) {
    engine::LocalNotifications::UpdateConfig(pushTime, pushText, timeFromOpen, pushInterval);
}

void LocalPushManager::updateLastOpen() {
    engine::LocalNotifications::UpdateLastOpened();
}

}  // namespace leverleap
