#include "engine/core/Json.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace {

constexpr std::uintmax_t kMaxJsonBytes = std::uintmax_t{16} << 20;
constexpr std::uintmax_t kMaxTextBytes = std::uintmax_t{256} << 20;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// "line L, column C" of a byte offset, counted the way nlohmann counts them in its messages.
std::string Location(std::string_view text, size_t offset) {
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first '[' or '{' that opens a level deeper than maxDepth. A value nested
// that deep would overflow the stack later, when it is copied, compared or written out (all
// of which recurse), or in a parser that recurses; this flat scan refuses it up front.
// Brackets inside strings are text, and an escaped quote does not end one.
std::optional<size_t> FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;  // too many closers are the parser's to report
        }
    }
    return std::nullopt;
}

// nlohmann's message without its exception id, on one line:
// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
// becomes "line 1, column 5: syntax error ...".
std::string Describe(const nlohmann::json::exception& e) {
    std::string_view what = e.what();
    if (what.starts_with("[json.exception.")) {
        const size_t end = what.find("] ");
        if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    constexpr std::string_view kParseErrorAt = "parse error at ";
    if (what.starts_with(kParseErrorAt)) what.remove_prefix(kParseErrorAt.size());
    std::string text(what);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                    std::string* error) {
    const std::string name = file.string();
    const std::string tooLarge = name + ": larger than " + std::to_string(maxBytes >> 20) + " MiB";
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        SetError(error, name + ": cannot be read (no such file)");
        return std::nullopt;
    }
    // A folder opens like a file on some systems and then reads as empty.
    if (std::filesystem::is_directory(status)) {
        SetError(error, name + ": cannot be read (a folder)");
        return std::nullopt;
    }
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > maxBytes) {
        SetError(error, tooLarge);
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        SetError(error, name + ": cannot be read");
        return std::nullopt;
    }
    // Read in chunks with the limit checked as it goes: pipes and devices have no size.
    std::string content;
    char chunk[64 * 1024];
    while (stream) {
        stream.read(chunk, sizeof chunk);
        content.append(chunk, static_cast<size_t>(stream.gcount()));
        if (content.size() > maxBytes) {
            SetError(error, tooLarge);
            return std::nullopt;
        }
    }
    if (stream.bad()) {
        SetError(error, name + ": cannot be read");
        return std::nullopt;
    }
    return content;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error, int maxDepth) {
    if (maxDepth < 0) {
        SetError(error,
                 "the nesting limit must not be negative (" + std::to_string(maxDepth) + ")");
        return std::nullopt;
    }
    if (const auto at = FindTooDeep(text, maxDepth)) {
        SetError(error, Location(text, *at) + ": nested deeper than " + std::to_string(maxDepth) +
                            " levels");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        SetError(error, Describe(e));
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string* error) {
    const auto text = ReadFile(file, kMaxJsonBytes, error);
    if (!text) return std::nullopt;
    std::string reason;
    auto value = ParseJson(*text, &reason);
    if (!value) SetError(error, file.string() + ": " + reason);
    return value;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error) {
    return ReadFile(file, kMaxTextBytes, error);
}

}  // namespace engine
