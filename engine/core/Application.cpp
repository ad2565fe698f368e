/*
 * Carries pause, focus and quit signals to the components of the loaded scenes, opens links and
 * names the device's language. Pause and focus changes wait in one queue, in order of arrival,
 * until DeliverEvents drains it and passes on those that differ from the current state. The three
 * signals share one walk over the live components, which runs each hook through Component::Invoke,
 * so a std::exception from one is logged and the walk goes on. The state is static and outlives a
 * run until Reset.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// Objects are listed before the first hook runs, because a hook may add objects or load scenes and
// so change the lists being read. The pointers are borrowed: the objects must live until the walk
// ends. Components are reached by index with the size read anew, so one added by a hook is visited
// too.
template <class Fn>
void ForEachLiveComponent(const char* hook, Fn fn) {
    std::vector<GameObject*> objects;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) objects.push_back(o.get());
    for (GameObject* o : objects)
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.isActiveAndEnabled()) c.Invoke(hook, [&] { fn(c); });
        }
}
}  // namespace

void Application::OpenURL(const std::string& uri) {
    openedUrls.push_back(uri);
    Log::Info("open url " + uri);
    if (urlOpener) urlOpener(uri);
}

std::string Application::LanguageOfLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},
        {"da", "Danish"},        {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},
        {"fo", "Faroese"},       {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},     {"hu", "Hungarian"}, {"is", "Icelandic"},
        {"id", "Indonesian"},    {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
        {"lv", "Latvian"},       {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},    {"hi", "Hindi"},      {"ms", "Malay"},     {"fil", "Filipino"},
    };
    // Only the leading lowercase letters count: "vi_VN.UTF-8" stops at '_' and gives "vi", while
    // "C" gives an empty code and so English.
    std::string code;
    for (char ch : locale) {
        if (ch < 'a' || ch > 'z') break;
        code += ch;
    }
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

std::string Application::systemLanguage() {
    if (!s_language.empty()) return s_language;
    // The first variable that is set and not empty decides, even when its language is unknown:
    // LC_ALL=C gives English whatever LANG says.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(var); value && *value) return LanguageOfLocale(value);
    return "English";
}

void Application::QueuePause(bool paused) {
    s_events.push_back({true, paused});
}
void Application::QueueFocus(bool focused) {
    s_events.push_back({false, focused});
}

void Application::DeliverEvents() {
    // Taken out first, so that an event queued by a hook waits for the next call instead of
    // growing the vector under this loop.
    auto events = std::move(s_events);
    s_events.clear();
    for (const Event& e : events) {
        if (e.isPause) {
            // Compared on delivery, not on queuing: pause, pause, resume reaches the components as
            // one pause and one resume.
            if (s_paused == e.value) continue;
            s_paused = e.value;
            ForEachLiveComponent("OnApplicationPause",
                                 [&](Component& c) { c.OnApplicationPause(e.value); });
        } else {
            if (s_focused == e.value) continue;
            s_focused = e.value;
            ForEachLiveComponent("OnApplicationFocus",
                                 [&](Component& c) { c.OnApplicationFocus(e.value); });
        }
    }
}

void Application::SendQuit() {
    ForEachLiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// Events still queued are dropped, and no component hears that the pause or focus state changed.
void Application::Reset() {
    targetFrameRate = -1;
    persistentDataPath.clear();
    s_quitRequested = false;
    s_paused = false;
    s_focused = true;
    s_language.clear();
    s_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s_events.clear();
    urlOpener = nullptr;
    openedUrls.clear();
}

}  // namespace engine
