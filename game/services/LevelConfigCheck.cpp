/*
 * Decides which launch coefficients are in force by judging a candidate against the stored shot
 * table. Consider answers at once from the kept verdicts when it can; otherwise it starts a Check
 * on a worker and posts Finish, which joins the worker, keeps the verdict and applies it. The
 * shared State has no lock, so it belongs to the main thread, while the worker touches only its
 * own Check.
 */
#include "game/services/LevelConfigCheck.h"

#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/store/SettingsStore.h"
#include "game/hero/Player.h"
#include "game/profile/StoredKeys.h"

namespace leverleap {

namespace {

// A running check: the worker writes verdict, the main thread reads it once joined.
struct Check {
    std::string value;
    std::string fingerprint;
    std::optional<ShotTable> table;
    std::string verdict;
    std::thread worker;
    // Destroying a joinable thread ends the program, so the last owner waits. The wait also keeps
    // value and table alive while the worker reads them.
    ~Check() {
        if (worker.joinable()) worker.join();
    }
};

struct State {
    std::string inForce = LevelConfigCheck::kDefault;
    // Shared with the posted Finish, so a replaced check stays valid until that call has run; null
    // when nothing is being judged.
    std::shared_ptr<Check> running;
    int generation = 0;    // a Reset drops the result of a check started before it
    std::string unjudged;  // the value last refused for want of a table, warned once
};

State& S() {
    static State state;
    return state;
}

// The table's text, hashed (FNV-1a): verdicts reached with another table are not used.
std::string Fingerprint(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // The unsigned char keeps bytes above 127 from being sign-extended, and the 64-bit product
    // wraps by design. Changing either constant or the order of the steps makes the kept verdicts
    // unusable.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(hash);
}

// A missing, unparsable or other table's record gives an empty object, so callers can search it or
// add to it without a test.
nlohmann::json KeptVerdicts(const std::string& fingerprint) {
    const std::string text = engine::SettingsStore::GetString(keys::LevelConfigVerdicts, "");
    auto json = text.empty() ? std::nullopt : engine::ParseJson(text);
    if (json && json->is_object() && json->value("table", "") == fingerprint &&
        json->value("verdicts", nlohmann::json()).is_object())
        return (*json)["verdicts"];
    return nlohmann::json::object();
}

void KeepVerdict(const std::string& fingerprint, const std::string& value,
                 const std::string& verdict) {
    // Verdicts on other values survive the rewrite as long as the table is the same; those of
    // another table are dropped here.
    nlohmann::json verdicts = KeptVerdicts(fingerprint);
    verdicts[value] = verdict;
    engine::SettingsStore::SetString(
        keys::LevelConfigVerdicts,
        nlohmann::json{{"table", fingerprint}, {"verdicts", verdicts}}.dump());
}

// An empty verdict means accepted. A verdict recalled from the profile comes with fresh false, so
// its refusal is not logged again.
void Apply(const std::string& value, const std::string& verdict, bool fresh) {
    if (verdict.empty()) {
        S().inForce = value;
        return;
    }
    S().inForce = LevelConfigCheck::kDefault;
    if (fresh)
        engine::Log::Warning(std::string(LevelConfigCheck::kKey) + " \"" + value + "\" refused: " +
                             verdict + "; the default " + LevelConfigCheck::kDefault + " stays");
}

void Finish(const std::shared_ptr<Check>& check, int generation) {
    // Waits if the worker outlasts the delay, and makes the verdict readable here. Consider or
    // Reset may have joined it already, hence the test.
    if (check->worker.joinable()) check->worker.join();
    // A newer check changes running and a Reset changes generation; either way this late result
    // must not touch what is in force.
    if (generation != S().generation || S().running != check) return;
    S().running.reset();
    KeepVerdict(check->fingerprint, check->value, check->verdict);
    Apply(check->value, check->verdict, true);
}

}  // namespace

std::string LevelConfigCheck::InForce() {
    return S().inForce;
}

bool LevelConfigCheck::Pending() {
    return S().running != nullptr;
}

void LevelConfigCheck::Reset() {
    // Joined explicitly, because the posted Finish may still share the check and dropping this
    // reference alone would not wait.
    if (S().running && S().running->worker.joinable()) S().running->worker.join();
    S().running.reset();
    S().inForce = kDefault;
    S().unjudged.clear();
    ++S().generation;
}

// Consider runs this on the worker, so it must use only its arguments and stay clear of S().
std::string LevelConfigCheck::Judge(const ShotTable& table, const std::string& value) {
    const auto pair = Player::ParseLevelConfig(value);
    if (!pair) return "it is not two finite numbers";
    const auto lever = FirstLeverWithoutAWin(table, pair->first, pair->second);
    if (!lever) return "";
    return "lever " + std::to_string(lever->lever) + " of level " + std::to_string(lever->level) +
           " at " + std::to_string(lever->width) + "x" + std::to_string(lever->height) +
           " has no winning shot a player can hit under it";
}

void LevelConfigCheck::Consider(const std::string& value) {
    State& s = S();
    if (s.running && s.running->value == value) return;  // already being judged
    // A newer value replaces one still being judged; its verdict, when it comes, is kept
    // but puts nothing in force.
    if (s.running) {
        auto old = s.running;
        s.running.reset();
        if (old->worker.joinable()) old->worker.join();
        // The old check's own Finish will find running changed and return, so its verdict has to
        // be kept here.
        KeepVerdict(old->fingerprint, old->value, old->verdict);
    }
    // Comes after the replacement above, so that a check still running cannot later override the
    // default.
    if (value == kDefault || value.empty()) {
        s.inForce = kDefault;
        return;
    }
    std::string error;
    const auto text = engine::Resources::LoadText(ShotTable::kResource, &error);
    // A value judged before, against this very table, needs only the table's fingerprint.
    const std::string fingerprint = text ? Fingerprint(*text) : std::string();
    if (text) {
        const nlohmann::json verdicts = KeptVerdicts(fingerprint);
        if (auto kept = verdicts.find(value); kept != verdicts.end() && kept->is_string()) {
            Apply(value, kept->get<std::string>(), false);
            return;
        }
    }
    auto json = text ? engine::ParseJson(*text, &error) : std::nullopt;
    std::optional<ShotTable> table = json ? ShotTable::FromJson(*json, &error) : std::nullopt;
    if (!table) {
        // Nothing to judge it by: it cannot be shown winnable, so the default stays.
        s.inForce = kDefault;
        // Only the warning is held back for a repeated value; no verdict is kept, so each call
        // tries to read the table again.
        if (s.unjudged == value) return;
        s.unjudged = value;
        engine::Log::Warning(std::string(kKey) + " \"" + value +
                             "\" refused: the levels' shots cannot be read (" + error +
                             "); the default " + kDefault + " stays");
        return;
    }
    auto check = std::make_shared<Check>();
    check->value = value;
    check->fingerprint = fingerprint;
    check->table = std::move(table);
    s.running = check;
    // The worker gets a bare pointer because, as a last shared owner, it would run the destructor
    // and join itself. Every field it reads is set before it starts.
    Check* raw = check.get();
    check->worker = engine::StartWorker([raw] { raw->verdict = Judge(*raw->table, raw->value); });
    const int generation = s.generation;
    engine::MainThread::PostAt(engine::Time::realtimeSinceStartup + kVerdictAfterSeconds,
                               [check, generation] { Finish(check, generation); });
}

}  // namespace leverleap
