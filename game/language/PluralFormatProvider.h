#pragma once
// The number formatter of the quest titles and every counted word of the string tables:
// "Pass {0:level;levels}" reads "Pass 1 level" for a target of 1 and "Pass 5 levels" for 5.
// The words between the ';' are the forms a language gives a counted noun, in the order of
// its plural rules: one;other in English, one;few;many in Russian, Ukrainian and Polish, a
// single form in Turkish and Vietnamese, which do not change the noun after a number.

#include <string>
#include <string_view>

namespace leverleap {

class PluralFormatProvider {
public:
    virtual ~PluralFormatProvider() = default;

    /// The code of the language whose plural rules apply ("en", "ru", ...); English rules
    /// for a code it does not know.
    std::string language = "en";

    /// The formatter itself, whatever kind of formatting is asked for.
    virtual const PluralFormatProvider* GetFormat(std::string_view formatType) const;
    /// The decimal n, a space, then the form of format ("one;few;many") that the count n
    /// takes in the language. A format with fewer forms than the language's rules uses its
    /// last form for the rest (so one word serves every count); an empty format gives the
    /// bare number. In English the singular is for 1 alone: 0 takes the plural.
    virtual std::string Format(std::string_view format, int arg,
                               const PluralFormatProvider* formatProvider) const;

    /// Which form (0 = one, 1 = few or other, 2 = many) a count takes in a language.
    static int FormIndex(std::string_view language, int n);

    /// The title with each placeholder {0} or {0:one;many} replaced by the formatted arg.
    /// Anything that is not such a placeholder (another index, a brace left open) stays as
    /// written, so a mistyped title still reads instead of vanishing.
    static std::string FormatTitle(std::string_view title, int arg,
                                   std::string_view language = "en");
};

}  // namespace leverleap
