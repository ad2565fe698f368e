#pragma once
// The changes of one or more frames, in the form the writer commits them: all or nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/store/SettingValue.h"

namespace engine {

struct SettingsBatch {
    /// Every stored key goes before the changes apply (DeleteAll).
    bool clearAll = false;
    /// Key to its new value; nullopt deletes the key.
    std::map<std::string, std::optional<SettingValue>, std::less<>> changes;
    /// The last frame whose changes the batch holds.
    int64_t frame = 0;
    /// Once committed, the batch (and all before it) is to be synced to the disk: the game is
    /// going to the background, where the system may end it or the device lose power.
    bool durable = false;
    /// Run on the writer's thread just before the commit: waits (bounded) for what must be
    /// on the disk first, the event log's lines of the same frames. A later batch's takes
    /// over in a Merge, since it waits for everything the earlier one did.
    std::function<void()> beforeCommit;

    bool empty() const { return !clearAll && changes.empty(); }
    /// Folds a later batch into this one, as if both had been applied in order.
    void Merge(SettingsBatch&& later);
};

}  // namespace engine
