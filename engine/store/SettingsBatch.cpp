/*
 * Folds a later batch of setting changes into an earlier one, the later winning for each key.
 */
#include "engine/store/SettingsBatch.h"

#include <algorithm>

namespace engine {

void SettingsBatch::Merge(SettingsBatch&& later) {
    frame = std::max(frame, later.frame);
    durable = durable || later.durable;
    if (later.beforeCommit) beforeCommit = std::move(later.beforeCommit);
    // A later clear would wipe whatever this batch wrote, so its own changes replace these whole.
    if (later.clearAll) {
        changes = std::move(later.changes);
        clearAll = true;
        return;
    }
    // A nullopt overwrites like a value, so a set followed by a delete stays a delete.
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
}

}  // namespace engine
