#include "app/RunServices.h"

#include "app/StateDump.h"
#include "engine/store/SettingsStore.h"

namespace leverleap {

bool OpenRunServices(const RunSettings& run, std::string& error) {
    // The player's stored settings; a second process on the same profile is turned away
    // here, before it can write anything.
    if (!engine::SettingsStore::Open(run.profileDir / "profile.db", error)) return false;
    StateDump::storeProvider = [] { return engine::SettingsStore::ToJson(); };
    return true;
}

void CloseRunServices() {
    StateDump::storeProvider = nullptr;
    engine::SettingsStore::Close();  // waits until everything stored is on disk
}

}  // namespace leverleap
