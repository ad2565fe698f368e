/*
 * Serves configuration values read from a JSON file, in two stages: a fetch only fills m_fetched,
 * and ActivateFetched filters that into m_active, which GetValue consults before the defaults.
 * FetchAsync chooses between cache, throttle and a new read; a reader thread fills the fetch's
 * Pending, and a main-thread callback joins it and runs Finish after a fixed delay. Defaults and
 * validators act during activation, so they must be set before it.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"

namespace engine {

namespace {

// The same wall clock that stamps fetchTime, so the two can be subtracted.
double NowSeconds() {
    return static_cast<double>(Clock::Now().ToUnixMilliseconds()) / 1000.0;
}

// The whole text must be the number: "42" and "-7" pass, while "", "4.5", "42 " and values beyond
// 64 signed bits give nullopt.
std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// The server's values, as the worker read them: integers and texts; anything else is kept
// as its JSON text so that activation can name the key it refuses.
std::map<std::string, ConfigDefault> ReadValues(const nlohmann::json& object) {
    std::map<std::string, ConfigDefault> values;
    for (auto& [key, value] : object.items()) {
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            // Past 64 signed bits: kept as text, so activation refuses it for the default
            // instead of reading it as a negative number.
            values[key] = value.dump();
        } else if (value.is_number_integer()) {
            values[key] = value.get<int64_t>();
        } else if (value.is_number_float() &&
                   std::floor(value.get<double>()) == value.get<double>() &&
                   std::fabs(value.get<double>()) < 9e15) {
            // 3.0 is stored as 3, while 2.5 goes on to the last branch as text. Below 9e15, which
            // is under 2^53, a double holds whole numbers exactly and the cast cannot overflow.
            values[key] = static_cast<int64_t>(value.get<double>());
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            // Only a key with an integer default is refused for this text; under a text default,
            // true arrives as "true".
            values[key] = value.dump();
        }
    }
    return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string serverFile, int throttleLimit,
                                     double throttleWindowSeconds)
    : m_serverFile(std::move(serverFile)),
      m_throttleLimit(throttleLimit),
      m_throttleWindow(throttleWindowSeconds) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    *m_alive = false;
    // Readers write through a raw pointer into entries of m_pending, so they must end before that
    // list is destroyed.
    WaitForFetches();
}

// Joins only: the entries stay listed, and their results still arrive through the callbacks
// Deliver posted.
void LocalRemoteConfig::WaitForFetches() {
    for (auto& pending : m_pending)
        if (pending->reader.joinable()) pending->reader.join();
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& defaults) {
    m_defaults = defaults;
}

void LocalRemoteConfig::SetValidator(const std::string& key,
                                     std::function<bool(const ConfigDefault&)> valid) {
    m_validators[key] = std::move(valid);
}

// Drops fetches that have left the window, oldest first, then counts the rest. With a limit of 2
// and a window of 60 s, fetches at 0 and 10 s block one at 50 s; at 60 s the first has left and a
// new one may go.
bool LocalRemoteConfig::Throttled(double now) {
    while (!m_recentFetches.empty() && m_recentFetches.front() + m_throttleWindow <= now)
        m_recentFetches.pop_front();
    return static_cast<int>(m_recentFetches.size()) >= m_throttleLimit;
}

// Cached, throttled and unreachable results take this path too, so onComplete is always called
// later and not from inside FetchAsync.
void LocalRemoteConfig::Deliver(std::shared_ptr<Pending> pending,
                                std::function<void(const FetchTask&)> onComplete) {
    m_pending.push_back(pending);
    MainThread::PostAt(Time::realtimeSinceStartup + kLatencySeconds,
                       [alive = m_alive, this, pending, onComplete = std::move(onComplete)] {
                           if (!*alive) return;
                           // The reader fills the result without a lock; the join is what makes it
                           // complete and visible here.
                           if (pending->reader.joinable()) pending->reader.join();
                           // The list lets go of the entry, but the callback's own pointer keeps
                           // the result alive through Finish.
                           std::erase(m_pending, pending);
                           Finish(pending->result, onComplete);
                       });
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                   std::function<void(const FetchTask&)> onComplete) {
    auto pending = std::make_shared<Pending>();
    double now = NowSeconds();
    double fetchedAt = static_cast<double>(m_info.fetchTime.ToUnixMilliseconds()) / 1000.0;
    // With an expiration of 3600 s, a fetchTime 600 s ago is served from m_fetched without
    // touching the file or the throttle.
    if (m_hasFetched && now - fetchedAt < cacheExpirationSeconds) {
        pending->result =
            Fetched{Fetched::Outcome::Values, "", m_fetched};  // served from the cache
    } else if (Throttled(now)) {
        m_info.lastFetchStatus = LastFetchStatus::Failure;
        m_info.lastFetchFailureReason = FetchFailureReason::Throttled;
        // The block ends when the oldest counted fetch leaves the window: one made at 100 s with a
        // 60 s window gives 160 s.
        m_info.throttledEndTime = DateTime::FromUnixMilliseconds(
            static_cast<int64_t>((m_recentFetches.front() + m_throttleWindow) * 1000.0));
        pending->result = Fetched{Fetched::Outcome::Throttled, "", {}};
    } else {
        // Added before the outcome is known, so reads that fail count as well.
        m_recentFetches.push_back(now);  // this one counts toward the throttle
        StartReading(*pending);
    }
    Deliver(std::move(pending), std::move(onComplete));
}

void LocalRemoteConfig::StartReading(Pending& pending) {
    if (m_serverFile.empty()) {
        pending.result = Fetched{Fetched::Outcome::Unreachable, "", {}};
    } else if (Application::internetReachability() == NetworkReachability::NotReachable) {
        pending.result = Fetched{Fetched::Outcome::Unreachable, "", {}};
    } else {
        m_info.lastFetchStatus = LastFetchStatus::Pending;
        // Only the file is touched off the main thread; everything else happens in Finish.
        Pending* slot = &pending;
        // The thread holds a plain pointer, which stays good because Deliver lists the entry and
        // its callback joins the thread before releasing it.
        pending.reader = StartWorker([file = m_serverFile, slot] {
            Fetched& result = slot->result;
            std::string error;
            auto json = ReadJsonFile(file, &error);
            if (!json) {
                result.error = error;
            } else if (!json->is_object()) {
                result.error = file + ": the server's values must be one JSON object";
            } else {
                result.outcome = Fetched::Outcome::Values;
                result.values = ReadValues(*json);
            }
        });
    }
}

void LocalRemoteConfig::Finish(const Fetched& result,
                               const std::function<void(const FetchTask&)>& onComplete) {
    using Outcome = Fetched::Outcome;
    const bool gotValues = result.outcome == Outcome::Values;
    if (gotValues) {
        // Only a fetch with values replaces m_fetched; after a failure the earlier values can
        // still be activated.
        m_fetched = result.values;
        m_hasFetched = true;
        m_info.lastFetchStatus = LastFetchStatus::Success;
        m_info.fetchTime = Clock::Now();
    } else if (result.outcome != Outcome::Throttled) {  // a throttled fetch was recorded already
        m_info.lastFetchStatus = LastFetchStatus::Failure;
        m_info.lastFetchFailureReason = FetchFailureReason::Error;
        if (result.outcome == Outcome::Failed)
            Log::Warning("remote configuration fetch failed: " + result.error);
    }
    // The second flag is set for every outcome without values, throttling included; the reason is
    // kept in m_info.
    if (onComplete) onComplete(FetchTask{true, !gotValues, false});
}

bool LocalRemoteConfig::ActivateFetched() {
    if (!m_hasFetched) return false;
    std::map<std::string, ConfigDefault> accepted = Accepted(m_fetched);
    // Compared before the move below empties the new map. The new set replaces the old one whole,
    // so a key the server dropped falls back to its default.
    bool changed = accepted != m_active;
    m_active = std::move(accepted);
    return changed;
}

void LocalRemoteConfig::RestoreActivated(const std::map<std::string, ConfigDefault>& values) {
    // Restored values pass the same checks as fetched ones, against the present defaults.
    // m_hasFetched stays as it was, so this does not make ActivateFetched ready.
    m_active = Accepted(values);
}

// Fits each value to the type of its default: under an integer default "12" becomes 12 and "12a"
// is dropped; under a text default 7 becomes "7". A key without a default keeps its type. Dropped
// keys are left out, which is how GetValue comes to their default.
std::map<std::string, ConfigDefault> LocalRemoteConfig::Accepted(
    const std::map<std::string, ConfigDefault>& values) const {
    std::map<std::string, ConfigDefault> accepted;
    for (const auto& [key, value] : values) {
        ConfigDefault v = value;
        auto def = m_defaults.find(key);
        if (def != m_defaults.end() && std::holds_alternative<int64_t>(def->second)) {
            if (const std::string* text = std::get_if<std::string>(&v)) {
                auto n = WholeNumber(*text);
                if (!n) {
                    Log::Warning("remote configuration: '" + key +
                                 "' is not a whole number; its default stays");
                    continue;
                }
                v = *n;
            }
        } else if (def != m_defaults.end()) {
            if (const int64_t* n = std::get_if<int64_t>(&v)) v = std::to_string(*n);
        }
        // The validator runs after the conversion, so it sees the type the game will read.
        auto check = m_validators.find(key);
        if (check != m_validators.end() && !check->second(v)) {
            Log::Warning("remote configuration: '" + key + "' has a value the game cannot use; " +
                         "its default stays");
            continue;
        }
        accepted[key] = std::move(v);
    }
    return accepted;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = m_active.find(key); it != m_active.end())
        return {it->second, ConfigValue::Source::Remote};
    if (auto it = m_defaults.find(key); it != m_defaults.end())
        return {it->second, ConfigValue::Source::Default};
    // A key neither activated nor given a default yields a default-made ConfigValue, not an error.
    return {};
}

ConfigInfo LocalRemoteConfig::Info() const {
    return m_info;
}

}  // namespace engine
