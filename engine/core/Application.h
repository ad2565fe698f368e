#pragma once
// The application around the game: quitting, opening links, the device's language and
// network, and the pause, focus and quit events that every live component hears.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application {
public:
    /// Frames per second the window loop aims at; -1 is the platform default.
    static inline int targetFrameRate = -1;
    /// The folder the player's data lives in (the profile folder); empty when a run keeps
    /// nothing on disk, as tests do.
    static inline std::string persistentDataPath;

    /// Ends the run after the current frame; components hear OnApplicationQuit first.
    static void Quit() { s_quitRequested = true; }
    static bool isQuitRequested() { return s_quitRequested; }

    /// Hands a link to the platform (the browser or the store). Links are also kept in
    /// openedUrls so that runs and tests can see what was opened.
    static void OpenURL(const std::string& uri);
    static inline std::function<void(const std::string&)> urlOpener;
    static inline std::vector<std::string> openedUrls;

    /// The device's language as an English name ("English", "Vietnamese"), from the
    /// locale unless a run sets it.
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string name) { s_language = std::move(name); }
    /// The language name of a locale such as "vi_VN.UTF-8"; "English" when unknown.
    static std::string LanguageOfLocale(const std::string& locale);

    static NetworkReachability internetReachability() { return s_reachability; }
    static void SetInternetReachability(NetworkReachability r) { s_reachability = r; }

    static bool isPaused() { return s_paused; }
    static bool isFocused() { return s_focused; }

    /// Platform events, delivered at the next frame's input step.
    static void QueuePause(bool paused);
    static void QueueFocus(bool focused);
    static void QueueQuit() { s_quitRequested = true; }
    /// Delivers queued pause and focus events to every live component.
    static void DeliverEvents();
    /// Tells every live component that the application quits.
    static void SendQuit();
    static void Reset();

private:
    struct Event {
        bool isPause;
        bool value;
    };
    static inline bool s_quitRequested = false;
    static inline bool s_paused = false;
    static inline bool s_focused = true;
    static inline std::string s_language;
    static inline NetworkReachability s_reachability =
        NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline std::vector<Event> s_events;
};

}  // namespace engine
