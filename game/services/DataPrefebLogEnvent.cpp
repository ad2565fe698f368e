#include "game/services/DataPrefebLogEnvent.h"

#include "engine/store/SettingsStore.h"

namespace leverleap {

using engine::SettingsStore;

int DataPrefebLogEnvent::GetDieSession() const {
    return SettingsStore::GetInt("die_count_session");
}
void DataPrefebLogEnvent::SetDieSession(int value) {
    SettingsStore::SetInt("die_count_session", value);
}
int DataPrefebLogEnvent::GetReviveSession() const {
    return SettingsStore::GetInt("revive_count_session");
}
void DataPrefebLogEnvent::SetReviveSession(int value) {
    SettingsStore::SetInt("revive_count_session", value);
}
int DataPrefebLogEnvent::GetDieCountInLevel() const {
    return SettingsStore::GetInt("die_in_level");
}
void DataPrefebLogEnvent::SetDieCountInLevel(int value) {
    SettingsStore::SetInt("die_in_level", value);
}
int DataPrefebLogEnvent::GetReviveCountInLevel() const {
    return SettingsStore::GetInt("revive_in_level");
}
void DataPrefebLogEnvent::SetReviveCountInLevel(int value) {
    SettingsStore::SetInt("revive_in_level", value);
}
int DataPrefebLogEnvent::GetHintCountInLevel() const {
    return SettingsStore::GetInt("hint_in_level");
}
void DataPrefebLogEnvent::SetHintCountInLevel(int value) {
    SettingsStore::SetInt("hint_in_level", value);
}

}  // namespace leverleap
