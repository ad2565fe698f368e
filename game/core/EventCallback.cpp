/*
 * Unpacks bus payloads by exact type: a long yields the fallback.
 */
#include "game/core/EventCallback.h"

namespace leverleap {

int PayloadInt(const EventPayload& payload, int fallback) {
    if (const int* value = std::any_cast<int>(&payload)) return *value;
    return fallback;
}

}  // namespace leverleap
