/*
 * Keeps one notification schedule in a JSON file and works out when its first reminder is due.
 * UpdateConfig replaces the whole schedule, while UpdateLastOpened loads it, moves only the
 * opening time and saves it again. Both record the SDK call first, whether or not anything can be
 * stored.
 */
#include "engine/services/LocalNotifications.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/SdkCalls.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// An empty path means there is no data folder: Save then does nothing and Load returns nullopt.
fs::path ScheduleFile() {
    if (Application::persistentDataPath.empty()) return {};
    return fs::path(Application::persistentDataPath) / "notifications.json";
}

// Written beside and renamed over, so that a crash never leaves half a schedule.
void Save(const NotificationSchedule& s) {
    fs::path file = ScheduleFile();
    if (file.empty()) return;
    // "next" is worked out afresh at each save and is not read back by Load.
    nlohmann::ordered_json json{{"pushTime", s.pushTime},
                                {"pushText", s.pushText},
                                {"timeFromOpen", s.timeFromOpen},
                                {"pushInterval", s.pushInterval},
                                {"lastOpened", s.lastOpened.ToIso()},
                                {"next", s.Next().ToIso()}};
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        if (!out) {
            Log::Error("notifications: " + temp.string() + " cannot be written");
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) Log::Error("notifications: " + file.string() + " cannot be replaced: " + ec.message());
}

}  // namespace

// Opened at 20:00 with a delay of 2 h, the earliest moment is 22:00: a pushTime of 23:00 falls on
// the same day, one of 19:00 on the next. A negative delay counts as 0.
DateTime NotificationSchedule::Next() const {
    int64_t earliest = lastOpened.ToUnixMilliseconds() + std::max<int64_t>(0, timeFromOpen);
    // Brings any pushTime into one day: 25 h becomes 1 h, and -1 h becomes 23 h, where a single %
    // would stay negative.
    int64_t timeOfDay = ((pushTime % kDayMs) + kDayMs) % kDayMs;
    int64_t dayStart = DateTime::FromUnixMilliseconds(earliest).Date().ToUnixMilliseconds();
    int64_t at = dayStart + timeOfDay;
    if (at < earliest) at += kDayMs;
    return DateTime::FromUnixMilliseconds(at);
}

void LocalNotifications::UpdateConfig(int64_t pushTime, const std::string& pushText,
                                      int64_t timeFromOpen, int64_t pushInterval) {
    RecordSdkCall("local_notification", "updateConfig",
                  {{"pushTime", pushTime},
                   {"pushText", pushText},
                   {"timeFromOpen", timeFromOpen},
                   {"pushInterval", pushInterval}});
    Save({pushTime, pushText, timeFromOpen, pushInterval, Clock::Now()});
}

void LocalNotifications::UpdateLastOpened() {
    RecordSdkCall("local_notification", "updateLastOpened");
    // Without a usable stored schedule nothing is written; opening the game does not create one.
    if (auto schedule = Load()) {
        schedule->lastOpened = Clock::Now();
        Save(*schedule);
    }
}

std::optional<NotificationSchedule> LocalNotifications::Load() {
    fs::path file = ScheduleFile();
    std::error_code ec;
    // A missing file is normal and returns without a warning, unlike one that exists but cannot be
    // used.
    if (file.empty() || !fs::exists(file, ec)) return std::nullopt;
    std::string error;
    auto json = ReadJsonFile(file, &error);
    // The type is tested first because this conversion stands outside the try below.
    auto lastOpened = json && json->contains("lastOpened") && (*json)["lastOpened"].is_string()
                          ? DateTime::Parse((*json)["lastOpened"].get<std::string>())
                          : std::nullopt;
    // at() and get() throw on a missing key or a wrong type, so one bad field rejects the whole
    // schedule.
    try {
        if (json && lastOpened)
            return NotificationSchedule{json->at("pushTime").get<int64_t>(),
                                        json->at("pushText").get<std::string>(),
                                        json->at("timeFromOpen").get<int64_t>(),
                                        json->at("pushInterval").get<int64_t>(), *lastOpened};
    } catch (const nlohmann::json::exception& e) {
        error = file.string() + ": " + e.what();
    }
    Log::Warning("notifications: " + (error.empty() ? file.string() + ": not a schedule" : error) +
                 "; it is ignored");
    return std::nullopt;
}

}  // namespace engine
