#include "engine/store/SettingsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
    bool unsaved = false;         // a profile was to be kept and could not be opened for writing
    bool changedUnsaved = false;  // ... and the game has changed something since
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Hands the frame's changes over, behind whatever must reach the disk first.
void SubmitFrame(StoreState& s) {
    if (!s.frame.empty() && SettingsStore::commitAfter)
        s.frame.beforeCommit = SettingsStore::commitAfter();
    s.writer->Submit(std::exchange(s.frame, {}));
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
        s.unsaved = !held;
        // A profile that can be read but not written (a read-only folder, a full disk) is
        // still the player's: its progress is played from memory rather than a fresh one.
        // (Never a FIFO or anything else that may block.)
        std::error_code ec;
        std::string ignored;
        if (!held && std::filesystem::is_regular_file(file, ec) &&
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

bool SettingsStore::Close() {
    StoreState& s = State();
    bool saved = !(s.unsaved && (s.changedUnsaved || !s.frame.empty()));
    if (s.writer) {
        s.frame.frame = Time::frameCount;
        SubmitFrame(s);
        saved = s.writer->Finish();  // commits what is queued, reports its errors
        s.writer.reset();
    }
    s.values.clear();
    s.frame = {};
    s.unsaved = s.changedUnsaved = false;
    return saved;
}

void SettingsStore::Reset() {
    Close();
}

nlohmann::json SettingsStore::SavingJson() {
    const Saving state = saving();
    return {{"persistent", state.persistent},
            {"savedThroughFrame", state.savedThroughFrame},
            {"syncedThroughFrame", state.syncedThroughFrame},
            {"failing", state.failing},
            {"unsaved", state.unsaved}};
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
        if (!s.frame.empty() && s.unsaved) s.changedUnsaved = true;
        s.frame = {};  // in memory alone: nothing to send anywhere
        return;
    }
    ReportWriterErrors();
    s.frame.frame = Time::frameCount;
    if (!s.frame.empty()) SubmitFrame(s);
}

void SettingsStore::Flush() {
    StoreState& s = State();
    if (!s.writer) return EndFrame();
    ReportWriterErrors();
    s.frame.frame = Time::frameCount;
    s.frame.durable = true;  // synced to the disk after its commit, without the frame waiting
    SubmitFrame(s);
    s.writer->Drain();
    ReportWriterErrors();
}

SettingsStore::Saving SettingsStore::saving() {
    StoreState& s = State();
    Saving out;
    if (!s.writer) {
        out.failing = s.unsaved;
        out.unsaved = s.unsaved && (s.changedUnsaved || !s.frame.empty());
        return out;
    }
    const SettingsWriter::Progress p = s.writer->progress();
    out.persistent = true;
    out.failing = p.failing;
    out.syncedThroughFrame = p.syncedThrough;
    // Nothing on its way: every change up to this frame's start is on disk (later frames
    // that changed nothing are saved too).
    const bool current = !p.pending && s.frame.empty();
    out.savedThroughFrame = current ? Time::frameCount : p.savedThrough;
    out.unsaved = !current;
    return out;
}

nlohmann::json SettingsStore::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : State().values)
        out[ArrayCodec::ValidText(key)] = ArrayCodec::ToJson(value);
    return out;
}

}  // namespace engine
