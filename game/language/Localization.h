#pragma once
// The game's texts in the player's language. Each language has a string table under
// content/Strings (one file a language, named by its code), keyed by stable ids such as
// "home.play"; English is complete and stands in for any key a table lacks. A table that
// is missing or cannot be read is reported once and English is used instead; a key missing
// from a table is reported once, naming it.
//
// Choosing a language re-applies every text of every loaded scene at once (each component
// that shows texts from the tables implements `Localized`), and the choice, kept by the
// profile as the language's own name, is applied again by the next launch.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leverleap {

/// A component that shows texts from the string tables and redraws them when the
/// language changes.
class Localized {
public:
    virtual ~Localized() = default;
    virtual void OnLanguageChanged() = 0;
};

/// A string-table id, as opposed to a text shown as it is (a number, a language's name).
struct Tr {
    /// The string table's key ("tutorial.ready"); set by the constructor.
    std::string key;
    /// What fills the entry's {0}, {1}, ... in order; set by the constructor, empty for a
    /// plain entry.
    std::vector<std::string> args;
    explicit Tr(std::string k) : key(std::move(k)) {}
    explicit Tr(const char* k) : key(k) {}
    Tr(std::string k, std::vector<std::string> a) : key(std::move(k)), args(std::move(a)) {}
};

class Localization {
public:
    /// One entry of the built-in list Languages returns; nothing writes it after.
    struct Language {
        /// The table's file name: "de".
        std::string code;
        /// Its own name, as the language list shows it: "Deutsch".
        std::string name;
        /// The device's name for it: "German".
        std::string englishName;
    };
    /// The languages offered, in the order the language list shows them; English first.
    static const std::vector<Language>& Languages();
    /// The code of a language named in its own words or in English ("Deutsch", "German",
    /// "de"); "en" for a name no table matches.
    static std::string CodeFor(std::string_view name);

    /// Switches to the language named (see CodeFor) and re-applies every text of every
    /// loaded scene. Loads the table on first use.
    static void Use(std::string_view name);
    /// The code of the language in use ("en" until Use).
    static const std::string& code();

    /// The text for key in the language in use; English when this table lacks it (one
    /// warning per key and language); the key itself when English lacks it too.
    static std::string Get(std::string_view key);
    /// Get, with {0}, {1}, ... replaced by args, and {0:one;few;many} by the number arg 0
    /// followed by the word its count takes in this language (PluralFormatProvider).
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    static std::string Format(const Tr& text) { return Format(text.key, text.args); }
    /// The entry of the language in use alone, without English standing in.
    static std::optional<std::string> Find(std::string_view key);
    /// For texts the content writes in English (hero names, quest titles): the content's
    /// own text in English, the table's entry in another language when it has one.
    static std::string OrContent(std::string_view key, const std::string& english);
    /// Placeholders of a template filled as Format does, in a given language's plural rules.
    static std::string Fill(std::string_view format, const std::vector<std::string>& args,
                            const std::string& languageCode);

    /// Every key of the English table, and every (key, text) of a language's table as
    /// stored (no fallback); for the checks of the tables themselves.
    static std::vector<std::string> Keys();
    static std::vector<std::pair<std::string, std::string>> Table(const std::string& code);

    /// Redraws the texts of every loaded scene in the language in use.
    static void RefreshLoadedScenes();
    /// Forgets the loaded tables and goes back to English (tests; a new content folder).
    static void Reset();
};

}  // namespace leverleap
