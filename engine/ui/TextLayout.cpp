/*
 * Parses colour tags into runs, then breaks the runs into measured lines. The parser keeps a stack
 * of open colours and closes a run at each accepted colour tag. The layout takes those runs in
 * order, cuts them into words and stretches of spaces, and appends each to the last line, starting
 * a new one when a word would pass the width. Piece positions are relative to their own line, so
 * alignment is left to the caller.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/render/Font.h"

namespace engine {

namespace {

// Two hex digits make one channel, so "ff8000" gives 255, 128, 0 and keeps the preset alpha of
// 255. A wrong length or a non-hex digit gives nullopt, and the caller then leaves the tag in the
// text.
std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned channel[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned v = 0;
        for (size_t k = 0; k < 2; ++k) {
            // tolower is undefined for negative values, which bytes above 127 can be where char is
            // signed, hence the cast.
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[i * 2 + k])));
            if (c >= '0' && c <= '9')
                v = v * 16 + static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v = v * 16 + static_cast<unsigned>(c - 'a' + 10);
            else
                return std::nullopt;
        }
        channel[i] = v;
    }
    return Color{static_cast<float>(channel[0]) / 255.0f, static_cast<float>(channel[1]) / 255.0f,
                 static_cast<float>(channel[2]) / 255.0f, static_cast<float>(channel[3]) / 255.0f};
}

std::optional<Color> ParseColourValue(std::string_view value) {
    // The quotes come off first, so "#ff0000" and red work with or without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1));
    // Built once on first use; std::less<> lets find take the string_view without making a string.
    // Names match in lower case.
    static const std::map<std::string, Color, std::less<>> names = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    auto it = names.find(value);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

bool IsIgnoredTag(std::string_view tag) {
    for (std::string_view t : {"b", "/b", "i", "/i", "/size"})
        if (tag == t) return true;
    // rfind from position 0 is a prefix test, so any size value matches.
    return tag.rfind("size=", 0) == 0;
}

enum class Token { Word, Space, Newline };

}  // namespace

float TextLayout::width() const {
    float w = 0;
    for (const TextLine& line : lines) w = std::max(w, line.width);
    return w;
}

std::vector<TextRun> ParseColourTags(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    // Ends the current run in the colour on top of the stack, so it must come before a push or
    // pop. Empty runs are not stored: "a<color=red>b</color>c" gives a, b and c with nothing
    // between.
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.rfind("color=", 0) == 0) {
                    if (auto c = ParseColourValue(tag.substr(6))) {
                        flush();
                        stack.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color") {
                    flush();
                    // The base colour stays at the bottom, so a stray closing tag is removed
                    // without emptying the stack.
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                } else if (IsIgnoredTag(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Anything not taken as a tag lands here, including '<' with no '>' after it or with an
        // unknown colour; the characters after it are then read as usual.
        current += text[i++];
    }
    flush();
    return runs;
}

TextLayout LayOutText(const std::vector<TextRun>& runs, int pixelSize, float maxWidth) {
    TextLayout layout;
    layout.lineHeight = LineHeight(pixelSize);
    // There is at least one line from the start, so back() is valid and an empty caption is one
    // line high.
    layout.lines.emplace_back();
    auto place = [&](const std::string& text, Color colour, bool isSpace) {
        TextLine* line = &layout.lines.back();
        float w = MeasureText(text, pixelSize).x;
        // With maxWidth 100, a line at 60 and a word of 50 make 110, so the word wraps. Spaces may
        // overhang, and a word on an empty line is placed whatever its width.
        if (!isSpace && maxWidth > 0 && !line->pieces.empty() && line->width + w > maxWidth) {
            // A wrapped line drops the spaces it ended with.
            while (!line->pieces.empty()) {
                TextPiece& last = line->pieces.back();
                size_t end = last.text.find_last_not_of(' ');
                if (end == std::string::npos) {
                    // Read before the pop, which destroys the piece that last refers to.
                    line->width = last.x;
                    line->pieces.pop_back();
                    continue;
                }
                if (end + 1 < last.text.size()) {
                    last.text.resize(end + 1);
                    last.width = MeasureText(last.text, pixelSize).x;
                    line->width = last.x + last.width;
                }
                break;
            }
            layout.lines.emplace_back();
            line = &layout.lines.back();
        }
        // When wrapping, spaces cannot open a line after the first; the first line keeps its
        // indent.
        if (isSpace && line->pieces.empty() && layout.lines.size() > 1 && maxWidth > 0) return;
        // Pieces of one colour next to each other are drawn as one.
        if (!line->pieces.empty() && line->pieces.back().colour == colour) {
            TextPiece& last = line->pieces.back();
            last.text += text;
            // The joined text is measured whole instead of adding the two widths.
            last.width = MeasureText(last.text, pixelSize).x;
            line->width = last.x + last.width;
            return;
        }
        line->pieces.push_back({text, colour, line->width, w});
        line->width += w;
    };
    for (const TextRun& run : runs) {
        size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                layout.lines.emplace_back();
                ++i;
                continue;
            }
            // Splitting at these bytes cannot cut a UTF-8 character, whose multi-byte sequences
            // hold no ASCII bytes.
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            place(s.substr(i, j - i), run.colour, space);
            i = j;
        }
    }
    return layout;
}

}  // namespace engine
