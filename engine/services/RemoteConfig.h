#pragma once
// The remote-configuration service as the game sees it: built-in defaults, a fetch of the
// server's values, their activation, and each key's current value.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/DateTime.h"

namespace engine {

/// A default or a server value: an integer or a text.
using ConfigDefault = std::variant<int64_t, std::string>;

/// A key's value, readable as a 64-bit integer or as a string, as the service returns it.
class ConfigValue {
public:
    enum class Source { Static, Default, Remote };
    ConfigValue() = default;
    ConfigValue(ConfigDefault value, Source source) : m_value(std::move(value)), m_source(source) {}
    /// The integer, or the text read as a whole decimal number; 0 when it is none.
    int64_t LongValue() const;
    /// The text, or the integer written in decimal; "" for a key nobody holds.
    std::string StringValue() const;
    /// Static: no default and no server value; Default; Remote: an activated server value.
    Source source() const { return m_source; }

private:
    ConfigDefault m_value = std::string();
    Source m_source = Source::Static;
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;         ///< of the last successful fetch
    DateTime throttledEndTime;  ///< fetches before this are refused
};

/// How a fetch task ended, for diagnostics only: the outcome is in ConfigInfo.
struct FetchTask {
    bool isCompleted = true;
    bool isFaulted = false;
    bool isCanceled = false;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    /// Registers the values read until a fetch is activated; replaces earlier defaults.
    virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) = 0;
    /// Fetches the server's values in the background (values fetched less than
    /// cacheExpirationSeconds ago are served from the cache); onComplete runs on the main
    /// thread when the fetch ends, whatever the outcome.
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(const FetchTask&)> onComplete) = 0;
    /// Makes the last fetched values current. False when there was nothing new.
    virtual bool ActivateFetched() = 0;
    /// The server's values in force now (those a fetch activated), key by key.
    virtual std::map<std::string, ConfigDefault> ActivatedValues() const = 0;
    /// Makes values activated in an earlier run current again, checked as fetched values
    /// are; a later activation replaces them.
    virtual void RestoreActivated(const std::map<std::string, ConfigDefault>& values) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;
    /// A check a key's server value must pass to be activated, besides matching the kind of
    /// its default; a refused value keeps the default in force and logs one warning.
    virtual void SetValidator(const std::string& key,
                              std::function<bool(const ConfigDefault&)> valid) = 0;
};

}  // namespace engine
