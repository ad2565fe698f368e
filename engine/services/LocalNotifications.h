#pragma once
// The device's local-notification plugin on this machine: it keeps its schedule (time of
// day, text, delay from opening, interval) in notifications.json in the profile folder and
// records each call in the event log.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

struct NotificationSchedule {
    int64_t pushTime = 0;  ///< time of day, milliseconds after midnight
    std::string pushText;
    int64_t timeFromOpen = 0;  ///< milliseconds after the game was last opened
    int64_t pushInterval = 0;  ///< milliseconds between repeats
    DateTime lastOpened;
    /// The first reminder: the first pushTime of day at or after lastOpened + timeFromOpen.
    DateTime Next() const;
};

class LocalNotifications {
public:
    /// "updateConfig": a new schedule, counted from now as the last opening.
    static void UpdateConfig(int64_t pushTime, const std::string& pushText, int64_t timeFromOpen,
                             int64_t pushInterval);
    /// "updateLastOpened": the game was opened now; the schedule moves with it.
    static void UpdateLastOpened();
    /// The schedule as stored, or nullopt when there is none (or no profile folder).
    static std::optional<NotificationSchedule> Load();
};

}  // namespace engine
