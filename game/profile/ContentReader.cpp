#include "game/profile/ContentReader.h"

#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace leverleap {

namespace {
// How many parsed files are kept: the content a start reads through the reader, with room.
constexpr size_t kRemembered = 16;
}  // namespace

std::optional<nlohmann::json> ContentReader::Load(std::string_view resource) {
    std::string error;
    auto json = Load(resource, error);
    if (!json) engine::Log::Error("content: " + error + "; it is left empty");
    return json;
}

std::optional<nlohmann::json> ContentReader::Load(std::string_view resource, std::string& error) {
    // Read whole before the lists are bounded: a file past this costs the start-up its
    // reading and parsing alone. Its size is looked at first (content is "NAME.json").
    auto tooLarge = [&](uintmax_t size) {
        if (size <= kMaxBytes) return false;
        error = std::string(resource) + ": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(kMaxBytes) + " the game reads";
        return true;
    };
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        engine::Resources::root() / (std::string(resource) + ".json"), ec);
    if (!ec && tooLarge(size)) return std::nullopt;
    auto text = engine::Resources::LoadText(resource, &error);
    if (!text || tooLarge(text->size())) return std::nullopt;
    // A start reads some files more than once (the services file for each service, the hero
    // table for the holder and for a first launch's starter heroes): a text the same as the
    // one parsed last time for this path is not parsed again.
    static std::mutex mutex;
    static std::map<std::string, std::pair<std::string, nlohmann::json>, std::less<>> parsed;
    const std::string key = (engine::Resources::root() / std::string(resource)).string();
    {
        std::lock_guard lock(mutex);
        if (auto it = parsed.find(key); it != parsed.end() && it->second.first == *text)
            return it->second.second;
    }
    auto json = engine::ParseJson(*text, &error);
    if (!json) {
        error = "resource \"" + std::string(resource) + "\": " + error;
        return std::nullopt;
    }
    if (!json->is_object()) {
        error = std::string(resource) + ": the top level is not an object";
        return std::nullopt;
    }
    std::lock_guard lock(mutex);
    if (parsed.size() >= kRemembered) parsed.clear();  // tests and tools change roots
    parsed.insert_or_assign(key, std::pair{std::move(*text), *json});
    return json;
}

size_t ContentReader::Bounded(const nlohmann::json& list, const std::string& name,
                              size_t max) const {
    if (list.size() <= max) return list.size();
    engine::Log::Warning("content: " + m_resource + ": " + name + " has " +
                         std::to_string(list.size()) + " entries, more than the " +
                         std::to_string(max) + " the game reads; only the first " +
                         std::to_string(max) + " are used");
    return max;
}

void ContentReader::ReportProblem() const {
    if (!ok())
        engine::Log::Error("content: " + m_resource + ": " + m_problem + "; it is left empty");
}

const nlohmann::json* ContentReader::Field(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

void ContentReader::Problem(const std::string& where, const char* name, std::string_view expected) {
    if (!m_problem.empty()) return;  // the first one says enough
    m_problem =
        (where.empty() ? std::string() : where + ".") + name + " is not " + std::string(expected);
}

void ContentReader::Read(const nlohmann::json& object, const char* name, const std::string& where,
                         int32_t& out) {
    const nlohmann::json* v = Field(object, name);
    if (!v) return;
    if (v->is_number_integer()) {
        auto n = v->get<int64_t>();
        if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            n = INT64_MAX;
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(n);
            return;
        }
    }
    Problem(where, name, "a 32-bit integer");
}

void ContentReader::Read(const nlohmann::json& object, const char* name, const std::string& where,
                         bool& out) {
    const nlohmann::json* v = Field(object, name);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Problem(where, name, "true or false");
}

void ContentReader::Read(const nlohmann::json& object, const char* name, const std::string& where,
                         std::string& out) {
    const nlohmann::json* v = Field(object, name);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Problem(where, name, "a string");
}

const nlohmann::json* ContentReader::Array(const nlohmann::json& object, const char* name,
                                           const std::string& where) {
    const nlohmann::json* v = Field(object, name);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    Problem(where, name, "an array");
    return nullptr;
}

bool ContentReader::IsObject(const nlohmann::json& value, const std::string& where) {
    if (value.is_object()) return true;
    if (m_problem.empty()) m_problem = where + " is not an object";
    return false;
}

}  // namespace leverleap
