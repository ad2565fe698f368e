#include "engine/tween/RichText.h"

namespace engine::tween {

namespace {
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the tag that starts at i, or 0 when none does. A tag is "<name...>" or
// "</name>" on one line; a lone "<" as in "a < b" stays a character.
size_t TagLength(std::string_view s, size_t i) {
    if (s[i] != '<') return 0;
    size_t j = i + 1;
    if (j < s.size() && s[j] == '/') ++j;
    if (j >= s.size() || !IsLetter(s[j])) return 0;
    for (; j < s.size(); ++j) {
        if (s[j] == '>') return j + 1 - i;
        if (s[j] == '<' || s[j] == '\n') return 0;
    }
    return 0;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the code point that starts at i: its lead byte and the continuation bytes
// after it.
size_t CodePointLength(std::string_view s, size_t i) {
    size_t j = i + 1;
    while (j < s.size() && IsContinuationByte(s[j])) ++j;
    return j - i;
}

// The byte offset just past the first n visible characters of s and the tags among them.
size_t SkipVisible(std::string_view s, int n) {
    size_t i = 0;
    for (int seen = 0; i < s.size() && seen < n;) {
        if (size_t tag = TagLength(s, i)) {
            i += tag;
            continue;
        }
        i += CodePointLength(s, i);
        ++seen;
    }
    return i;
}
}  // namespace

int VisibleLength(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CodePointLength(text, i);
        ++count;
    }
    return count;
}

std::string TypeOver(std::string_view previous, std::string_view full, int n) {
    if (n <= 0) return std::string(previous);
    size_t typed = full.size();
    if (n < VisibleLength(full)) {
        typed = SkipVisible(full, n);
        // Closing tags right after the last typed character still belong to it.
        while (typed < full.size() && full[typed] == '<' && typed + 1 < full.size() &&
               full[typed + 1] == '/') {
            size_t tag = TagLength(full, typed);
            if (!tag) break;
            typed += tag;
        }
    }
    std::string out(full.substr(0, typed));
    out += previous.substr(SkipVisible(previous, n));
    return out;
}

}  // namespace engine::tween
