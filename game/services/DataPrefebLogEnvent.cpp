/*
 * Keeps counts of deaths, revives and hints in the settings store, with one key for each getter
 * and setter pair. The object holds no copy, so a read goes straight to the store.
 */
#include "game/services/DataPrefebLogEnvent.h"

#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"

namespace leverleap {

using engine::SettingsStore;

int DataPrefebLogEnvent::GetDieSession() const {
    return SettingsStore::GetInt(keys::die_count_session);
}
void DataPrefebLogEnvent::SetDieSession(int value) {
    // Replaces the stored number as given, with no range check. To count one more, read, add one
    // and write back.
    SettingsStore::SetInt(keys::die_count_session, value);
}
int DataPrefebLogEnvent::GetReviveSession() const {
    return SettingsStore::GetInt(keys::revive_count_session);
}
void DataPrefebLogEnvent::SetReviveSession(int value) {
    SettingsStore::SetInt(keys::revive_count_session, value);
}
int DataPrefebLogEnvent::GetDieCountInLevel() const {
    return SettingsStore::GetInt(keys::die_in_level);
}
// Separate from the session's count: a death meant for both has to be written to both.
void DataPrefebLogEnvent::SetDieCountInLevel(int value) {
    SettingsStore::SetInt(keys::die_in_level, value);
}
int DataPrefebLogEnvent::GetReviveCountInLevel() const {
    return SettingsStore::GetInt(keys::revive_in_level);
}
void DataPrefebLogEnvent::SetReviveCountInLevel(int value) {
    SettingsStore::SetInt(keys::revive_in_level, value);
}
int DataPrefebLogEnvent::GetHintCountInLevel() const {
    return SettingsStore::GetInt(keys::hint_in_level);
}
void DataPrefebLogEnvent::SetHintCountInLevel(int value) {
    SettingsStore::SetInt(keys::hint_in_level, value);
}

}  // namespace leverleap
