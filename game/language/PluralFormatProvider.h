#pragma once
// The number formatter of the quest titles: "Pass {0:level;levels}" reads "Pass 1 level" for
// a target of 1 and "Pass 5 levels" for 5.

#include <string>
#include <string_view>

namespace leverleap {

class PluralFormatProvider {
public:
    virtual ~PluralFormatProvider() = default;

    /// The formatter itself, whatever kind of formatting is asked for.
    virtual const PluralFormatProvider* GetFormat(std::string_view formatType) const;
    /// The decimal n, a space, then the singular word of format ("one;many") when n is 1 and
    /// the plural word otherwise (0 takes the plural). A format with no ';' is used as both
    /// words; an empty format gives the bare number.
    virtual std::string Format(std::string_view format, int arg,
                               const PluralFormatProvider* formatProvider) const;

    /// The title with each placeholder {0} or {0:one;many} replaced by the formatted arg.
    /// Anything that is not such a placeholder (another index, a brace left open) stays as
    /// written, so a mistyped title still reads instead of vanishing.
    static std::string FormatTitle(std::string_view title, int arg);
};

}  // namespace leverleap
