#pragma once
// JSON text and files in, values or a one-line reason out. Content, scripts and remote
// configuration all come from outside the program, so nothing here may crash on what it is
// given: not on broken text, not on a file of ten thousand '['.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Parses JSON text. Nesting deeper than maxDepth is refused by a scan before parsing
/// starts. On failure returns nullopt and sets *error (when given) to one line, such as
/// "line 1, column 12: syntax error while parsing value - ..." or
/// "nested deeper than 64 levels at byte 65".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr,
                                        int maxDepth = 64);

/// Reads and parses a JSON file of at most 16 MiB. The error names the file:
/// "levels/L1.json: cannot be read", "levels/L1.json: line 3, column 1: syntax error ...".
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           std::string* error = nullptr);

/// Reads a whole file, bytes as they are. nullopt, with the error naming the file, when it
/// cannot be read or is larger than 256 MiB (rather than exhausting memory on a wrong path).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file,
                                        std::string* error = nullptr);

}  // namespace engine
