/*
 * Turns text keys into strings of the chosen language and fills their placeholders. One shared
 * state holds the language code and the tables, which Load reads on first need and keeps until the
 * content folder changes or Reset runs. Get looks in the current table, then in English, then
 * returns the key itself; Format passes that result through Fill. Use loads a table, switches the
 * code and has the loaded scenes redraw themselves.
 */
#include "game/language/Localization.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/language/PluralFormatProvider.h"

namespace leverleap {

using namespace engine;

namespace {

// Load adds a key to entries and to order together, so each key in order has an entry. The warned
// set grows later, as lookups miss.
struct StringTable {
    std::unordered_map<std::string, std::string> entries;
    std::vector<std::string> order;  // keys as written in the file
    std::set<std::string, std::less<>> warned;
};

struct State {
    std::filesystem::path root;  // the content folder the tables came from
    std::map<std::string, StringTable, std::less<>> tables;
    std::string code = "en";
};

// Built on the first call, so the state exists whenever another function asks for it.
State& state() {
    static State s;
    return s;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Returns a reference into the map, which stays valid while other tables are added, but not once
// the tables are cleared by a changed root or by Reset.
StringTable& Load(const std::string& code) {
    State& s = state();
    // Checked on every call, so a new content folder takes effect at the next lookup; the warned
    // keys go with the tables and can be reported again.
    if (s.root != Resources::root()) {
        s.tables.clear();
        s.root = Resources::root();
    }
    auto found = s.tables.find(code);
    if (found != s.tables.end()) return found->second;
    // The empty table enters the map before anything is parsed. A failed load therefore leaves it
    // there, and later calls return it without reading or warning again.
    StringTable& table = s.tables[code];
    const std::string path = "Strings/" + code;
    std::string error;
    // English comes with the game; the other tables are content.
    static constexpr const char* kEnglish =
#include "EnglishStrings.inc"
        ;
    const auto json =
        code == "en" ? ParseJson(kEnglish, &error) : Resources::LoadJson(path, &error);
    const char* fallback = code == "en" ? "the texts show their ids" : "the texts are in English";
    if (!json) {
        Log::Warning(error + "; " + fallback);
        return table;
    }
    if (!json->is_object()) {
        Log::Warning(path + " is not a table of texts; " + fallback);
        return table;
    }
    std::vector<std::string> wrong;
    for (auto it = json->begin(); it != json->end(); ++it) {
        // One bad value costs only its own key: it stays out of the table, so lookups treat it as
        // missing. Three bad values give one warning, naming the first \"and 2 more\".
        if (!it.value().is_string()) {
            wrong.push_back(it.key());
            continue;
        }
        table.entries[it.key()] = it.value().get<std::string>();
        table.order.push_back(it.key());
    }
    if (!wrong.empty())
        Log::Warning(
            path + ": \"" + wrong.front() + "\"" +
            (wrong.size() > 1 ? " and " + std::to_string(wrong.size() - 1) + " more" : "") +
            " not a text; " + (code == "en" ? "their ids are shown" : "English is shown"));
    return table;
}

const std::string* Lookup(const std::string& code, std::string_view key) {
    StringTable& table = Load(code);
    auto it = table.entries.find(std::string(key));
    return it == table.entries.end() ? nullptr : &it->second;
}

}  // namespace

const std::vector<Localization::Language>& Localization::Languages() {
    static const std::vector<Language> languages = {
        {"en", "English", "English"},  {"es", "Español", "Spanish"},
        {"fr", "Français", "French"},  {"de", "Deutsch", "German"},
        {"it", "Italiano", "Italian"}, {"pt", "Português", "Portuguese"},
        {"ru", "Русский", "Russian"},  {"uk", "Українська", "Ukrainian"},
        {"el", "Ελληνικά", "Greek"},   {"pl", "Polski", "Polish"},
        {"tr", "Türkçe", "Turkish"},   {"vi", "Tiếng Việt", "Vietnamese"}};
    return languages;
}

// Lower changes ASCII letters only, so English names and codes match in any case (\"GERMAN\" gives
// \"de\"), while a language's own name must match exactly.
std::string Localization::CodeFor(std::string_view name) {
    const std::string lower = Lower(name);
    for (const Language& language : Languages())
        if (name == language.name || lower == Lower(language.englishName) || lower == language.code)
            return language.code;
    return "en";
}

void Localization::Use(std::string_view name) {
    const std::string code = CodeFor(name);
    // Loading first reports a broken table at the moment of the switch. The redraw comes last
    // because the components read the code set just before it.
    Load(code);
    state().code = code;
    RefreshLoadedScenes();
}

// The reference is to the live state, so its value changes with the next Use or Reset; copy it to
// keep the old one.
const std::string& Localization::code() {
    return state().code;
}

std::string Localization::Get(std::string_view key) {
    const std::string& code = state().code;
    if (const std::string* text = Lookup(code, key)) return *text;
    if (code != "en") {
        StringTable& table = Load(code);
        // An empty table was already reported by Load, so its missing keys raise no warnings of
        // their own. For the rest, insert succeeds only the first time, which limits each key to
        // one warning.
        if (table.warned.insert(std::string(key)).second && !table.entries.empty())
            Log::Warning("Strings/" + code + " has no \"" + std::string(key) +
                         "\"; it is shown in English");
    }
    if (const std::string* english = Lookup("en", key)) return *english;
    StringTable& english = Load("en");
    if (english.warned.insert(std::string(key)).second && !english.entries.empty())
        Log::Warning("Strings/en has no \"" + std::string(key) + "\"; its id is shown");
    return std::string(key);
}

std::optional<std::string> Localization::Find(std::string_view key) {
    if (const std::string* text = Lookup(state().code, key)) return *text;
    return std::nullopt;
}

// Goes through Find rather than Get, so a missing entry gives the content's text with no warning.
std::string Localization::OrContent(std::string_view key, const std::string& english) {
    if (state().code == "en") return english;
    return Find(key).value_or(english);
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) {
    return Fill(Get(key), args, state().code);
}

// Copies the text up to each brace pair, then the pair's replacement: \"Level {0} of {1}\" with
// \"3\" and \"10\" gives \"Level 3 of 10\". Inserted arguments are not scanned again, so braces
// inside them stay as they are.
std::string Localization::Fill(std::string_view format, const std::vector<std::string>& args,
                               const std::string& languageCode) {
    PluralFormatProvider provider;
    provider.language = languageCode;
    std::string out;
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        const size_t close = open == std::string_view::npos ? open : format.find('}', open);
        // An opening brace with no closing one ends the loop, and the remaining text is appended
        // unchanged below.
        if (close == std::string_view::npos) break;
        out.append(format.substr(at, open - at));
        const std::string_view inside = format.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        size_t n = 0;
        const auto parsed = std::from_chars(index.data(), index.data() + index.size(), n);
        // The whole index must be a number below the argument count; \"{}\", \"{x}\" or \"{2}\"
        // with two arguments fails here.
        if (parsed.ec != std::errc() || parsed.ptr != index.data() + index.size() ||
            n >= args.size()) {
            out.append(format.substr(open, close - open + 1));  // not ours: shown as written
        } else if (colon == std::string_view::npos) {
            out += args[n];
        } else {
            // Stays 0 when the argument does not start with a number, so the plural form is then
            // chosen for 0.
            int count = 0;
            std::from_chars(args[n].data(), args[n].data() + args[n].size(), count);
            out += provider.Format(inside.substr(colon + 1), count, &provider);
        }
        at = close + 1;
    }
    if (at < format.size()) out.append(format.substr(at));
    return out;
}

std::vector<std::string> Localization::Keys() {
    return Load("en").order;
}

std::vector<std::pair<std::string, std::string>> Localization::Table(const std::string& code) {
    const StringTable& table = Load(code);
    std::vector<std::pair<std::string, std::string>> out;
    // The at call finds every key, since Load fills both containers together.
    for (const std::string& key : table.order) out.emplace_back(key, table.entries.at(key));
    return out;
}

void Localization::RefreshLoadedScenes() {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (!scene) continue;
        // Components may add objects as they redraw; walk a copy of the list.
        std::vector<GameObject*> objects;
        for (const auto& object : scene->objects()) objects.push_back(object.get());
        for (GameObject* object : objects)
            for (Component* component : object->GetComponents<Component>())
                if (auto* localized = dynamic_cast<Localized*>(component))
                    localized->OnLanguageChanged();
    }
}

// Only the state is replaced; texts on screen keep their wording until something redraws them.
void Localization::Reset() {
    state() = State{};
}

}  // namespace leverleap
