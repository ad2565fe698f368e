#include "game/language/PluralFormatProvider.h"

namespace leverleap {

const PluralFormatProvider* PluralFormatProvider::GetFormat(std::string_view) const {
    return this;
}

std::string PluralFormatProvider::Format(std::string_view format, int arg,
                                         const PluralFormatProvider*) const {
    std::string text = std::to_string(arg);
    if (format.empty()) return text;
    const size_t split = format.find(';');
    std::string_view singular = format.substr(0, split);
    std::string_view plural = split == std::string_view::npos ? singular : format.substr(split + 1);
    text += ' ';
    text += arg == 1 ? singular : plural;
    return text;
}

std::string PluralFormatProvider::FormatTitle(std::string_view title, int arg) {
    const PluralFormatProvider provider;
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
    out.append(title.substr(std::min(at, title.size())));
    return out;
}

}  // namespace leverleap
