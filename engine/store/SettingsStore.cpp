#include "engine/store/SettingsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/ArrayCodec.h"
#include "engine/store/SettingsBatch.h"
#include "engine/store/SettingsFile.h"
#include "engine/store/SettingsWriter.h"

namespace engine {

namespace {

struct StoreState {
    SettingsMap values;
    SettingsBatch frame;  // changes since the last EndFrame
    std::unique_ptr<SettingsWriter> writer;
};

StoreState& State() {
    static StoreState state;
    return state;
}

void ReportWriterErrors() {
    if (auto& writer = State().writer)
        for (const std::string& e : writer->TakeErrors()) Log::Error("settings: " + e);
}

}  // namespace

bool SettingsStore::Open(const std::filesystem::path& file, std::string& error, bool* inUse) {
    StoreState& s = State();
    // Let go of the current profile first: reopening the same one must not find it locked.
    Close();
    SettingsMap loaded;
    bool held = false;
    auto writer = SettingsWriter::Open(file, loaded, error, &held);
    if (inUse) *inUse = held;
    if (!writer) {
        // A profile that can be read but not written (a read-only folder, a full disk) is
        // still the player's: its progress is played from memory rather than a fresh one.
        std::error_code ec;
        std::string ignored;
        if (!held && std::filesystem::exists(file, ec) &&
            SettingsFile::ReadAll(file, loaded, ignored)) {
            s.values = std::move(loaded);
            error += "; its saved progress was read and is played from memory";
        }
        return false;
    }
    s.values = std::move(loaded);
    s.writer = std::move(writer);
    return true;
}

void SettingsStore::Close() {
    StoreState& s = State();
    if (s.writer) {
        s.writer->Submit(std::exchange(s.frame, {}));
        s.writer.reset();  // commits what is queued, reports its errors
    }
    s.values.clear();
    s.frame = {};
}

void SettingsStore::Reset() {
    Close();
}

bool SettingsStore::isPersistent() {
    return State().writer != nullptr;
}

const SettingValue* SettingsStore::Find(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
    StoreState& s = State();
    if (auto it = s.values.find(key); it != s.values.end() && it->second == value) return;
    s.frame.changes.insert_or_assign(std::string(key), value);
    s.values.insert_or_assign(std::string(key), std::move(value));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    const SettingValue* v = Find(key);
    return v && v->isInteger() ? v->intValue : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, SettingValue::Int(value));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const SettingValue* v = Find(key);
    return v && v->kind == SettingKind::Float ? v->floatValue : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, SettingValue::Float(value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const SettingValue* v = Find(key);
    return v && v->kind == SettingKind::String ? v->text : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, SettingValue::String(std::move(value)));
}

bool SettingsStore::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void SettingsStore::DeleteKey(std::string_view key) {
    StoreState& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.frame.changes.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
    StoreState& s = State();
    s.values.clear();
    s.frame = {};
    s.frame.clearAll = true;
}

const SettingsMap& SettingsStore::values() {
    return State().values;
}

void SettingsStore::EndFrame() {
    StoreState& s = State();
    if (!s.writer) {
        s.frame = {};  // in memory alone: nothing to send anywhere
        return;
    }
    ReportWriterErrors();
    if (!s.frame.empty()) s.writer->Submit(std::exchange(s.frame, {}));
}

void SettingsStore::Flush() {
    EndFrame();
    if (auto& writer = State().writer) {
        writer->Drain();
        ReportWriterErrors();
    }
}

nlohmann::json SettingsStore::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : State().values)
        out[ArrayCodec::ValidText(key)] = ArrayCodec::ToJson(value);
    return out;
}

}  // namespace engine
