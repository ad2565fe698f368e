#pragma once
// Content loaded by name under one content root: "JSON/Achievement" is
// <root>/JSON/Achievement.json. Names come from data files as often as from code, so a name
// that could reach outside the root is refused, never followed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    /// The folder names are looked up in; "content" (under the working folder) until set.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    /// The text of root/path.json, else root/path.txt, else root/path itself. A path that
    /// is empty, absolute, has a ".." part, a backslash or a control character is refused.
    /// nullopt, with *error (when given) set to one line naming the path, when refused,
    /// missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);
    /// LoadText, then ParseJson; the error names the resource path.
    static std::optional<nlohmann::json> LoadJson(std::string_view path,
                                                  std::string* error = nullptr);
    /// True when LoadText would find a file for this path.
    static bool Exists(std::string_view path);
};

}  // namespace engine
