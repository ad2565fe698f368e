#include "engine/store/SettingsBatch.h"

namespace engine {

void SettingsBatch::Merge(SettingsBatch&& later) {
    if (later.clearAll) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
}

}  // namespace engine
