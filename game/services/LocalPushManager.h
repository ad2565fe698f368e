#pragma once
// The game's side of the local-notification plugin: the reminder that gems are waiting.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace leverleap {

class LocalPushManager : public engine::Component {
public:
    /// Hands the plugin its schedule: time of day, text, delay from opening, interval, all
    /// times in milliseconds.
    static void UpdatePushConfig(int64_t pushTime, const std::string& pushText,
                                 int64_t timeFromOpen, int64_t pushInterval);
    /// Tells the plugin the game was opened now.
    static void updateLastOpen();
};

}  // namespace leverleap
