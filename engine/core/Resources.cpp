/*
 * Turns a resource name into file contents in three steps: the name is checked as text, matched
 * against files under the current root, then read and, for JSON, parsed. The check comes before
 * any file access, so a refused name never touches the disk. Each failing step yields nullopt. The
 * root is shared by all callers, and a change affects later lookups only.
 */
#include "engine/core/Resources.h"

#include <system_error>

#include "engine/core/Json.h"

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "content";
    return root;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The path quoted for a message, control characters shown as '?' so that it stays one line.
std::string Quoted(std::string_view path) {
    std::string text = "\"";
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, compare
    // below 0x20 and turn into '?'.
    for (char c : path) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return text + "\"";
}

// Why a resource path may not be used, or nullptr when it may.
const char* Refusal(std::string_view path) {
    if (path.empty()) return "is empty";
    for (char c : path) {
        if (c == '\\') return "has a backslash (use '/')";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "has a control character";
    }
    const std::filesystem::path asPath(path);
    if (asPath.is_absolute() || asPath.has_root_name() || asPath.has_root_directory())
        return "is absolute (resource paths are relative to the content root)";
    // Compares whole parts, so "a/../b" is refused even though it would stay inside, while "a..b"
    // passes.
    for (const auto& part : asPath)
        if (part == "..") return "has a \"..\" part (resources stay under the content root)";
    return nullptr;
}

// The first file of the lookup order that exists, or nullopt.
std::optional<std::filesystem::path> Find(std::string_view path) {
    const std::string name(path);
    // Extensions are appended, not replaced: "v1.2" tries "v1.2.json", "v1.2.txt", then "v1.2".
    for (const std::string& candidate : {name + ".json", name + ".txt", name}) {
        std::filesystem::path file = Root() / candidate;
        // With an error code the test does not throw; a file that cannot be queried counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& Resources::root() {
    return Root();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) {
    if (const char* refusal = Refusal(path)) {
        SetError(error, "resource " + Quoted(path) + " refused: the path " + refusal);
        return std::nullopt;
    }
    const auto file = Find(path);
    if (!file) {
        SetError(error, "resource " + Quoted(path) + " not found under " + Root().string());
        return std::nullopt;
    }
    return ReadTextFile(*file, error);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path, std::string* error) {
    const auto text = LoadText(path, error);
    // LoadText has already filled in the error here, so it is left as it is.
    if (!text) return std::nullopt;
    std::string reason;
    auto value = ParseJson(*text, &reason);
    if (!value) SetError(error, "resource " + Quoted(path) + ": " + reason);
    return value;
}

bool Resources::Exists(std::string_view path) {
    return !Refusal(path) && Find(path);
}

}  // namespace engine
