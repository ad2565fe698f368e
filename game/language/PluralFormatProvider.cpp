/*
 * Turns a count into its number followed by the noun form its language asks for, and fills such
 * phrases into titles. FormatTitle walks a title and hands the placeholders of index 0 to Format,
 * which splits the forms at ';' and picks one by FormIndex. The only state is the language each
 * provider holds.
 */
#include "game/language/PluralFormatProvider.h"

#include <algorithm>
#include <vector>

namespace leverleap {

const PluralFormatProvider* PluralFormatProvider::GetFormat(std::string_view) const {
    return this;
}

int PluralFormatProvider::FormIndex(std::string_view language, int n) {
    // Widened before the sign is changed, because the lowest int has no positive counterpart in
    // int.
    const long long abs = n < 0 ? -static_cast<long long>(n) : n;
    const long long last = abs % 10, lastTwo = abs % 100;
    // Endings 2 to 4 take the few form, save 12 to 14: 22 gives last 2 and lastTwo 22, so few,
    // while 12 does not.
    const bool fewEnding = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    if (language == "ru" || language == "uk") {
        if (last == 1 && lastTwo != 11) return 0;
        return fewEnding ? 1 : 2;
    }
    if (language == "pl") {
        if (abs == 1) return 0;
        return fewEnding ? 1 : 2;
    }
    if (language == "fr" || language == "pt") return abs <= 1 ? 0 : 1;
    if (language == "tr" || language == "vi") return 0;
    return abs == 1 ? 0 : 1;
}

std::string PluralFormatProvider::Format(std::string_view format, int arg,
                                         const PluralFormatProvider*) const {
    std::string text = std::to_string(arg);
    if (format.empty()) return text;
    std::vector<std::string_view> forms;
    for (size_t at = 0;;) {
        const size_t split = format.find(';', at);
        forms.push_back(format.substr(at, split == std::string_view::npos ? split : split - at));
        if (split == std::string_view::npos) break;
        at = split + 1;
    }
    // Count 5 in Russian asks for index 2; with the two forms "a;b" the limit is 1, so "b" serves.
    // The loop stores at least one form, so size() - 1 cannot wrap.
    const size_t index =
        std::min<size_t>(static_cast<size_t>(FormIndex(language, arg)), forms.size() - 1);
    text += ' ';
    text += forms[index];
    return text;
}

std::string PluralFormatProvider::FormatTitle(std::string_view title, int arg,
                                              std::string_view language) {
    PluralFormatProvider provider;
    provider.language = std::string(language);
    std::string out;
    size_t at = 0;
    while (at < title.size()) {
        const size_t open = title.find('{', at);
        if (open == std::string_view::npos) break;
        const size_t close = title.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(title.substr(at, open - at));
        std::string_view inside = title.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        if (inside.substr(0, colon) == "0") {
            std::string_view format =
                colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
            out += provider.GetFormat("ICustomFormatter")->Format(format, arg, &provider);
        } else {
            out.append(title.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    // Copies what follows the last closed placeholder, including a brace left open, since both
    // breaks leave at before it.
    out.append(title.substr(std::min(at, title.size())));
    return out;
}

}  // namespace leverleap
