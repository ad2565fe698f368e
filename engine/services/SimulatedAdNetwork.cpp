/*
 * Plays the part of a rewarded-video SDK with timers and an overlay made of the engine's own UI.
 * LoadAd marks a load as running and posts its outcome for later; Show uses up the loaded video,
 * sets its end time and builds the overlay, whose update calls Tick each frame until the time runs
 * out. The overlay reference doubles as the showing state, so clearing it is what ends a showing.
 * Each event is logged first and then passed to the listener.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/SdkCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "OnAdLoaded";
        case AdEvent::FailedToLoad:
            return "OnAdFailedToLoad";
        case AdEvent::Opening:
            return "OnAdOpening";
        case AdEvent::Started:
            return "OnAdStarted";
        case AdEvent::Rewarded:
            return "OnAdRewarded";
        case AdEvent::Closed:
            return "OnAdClosed";
        case AdEvent::LeavingApplication:
            return "OnAdLeavingApplication";
    }
    return "";
}

namespace {

// Counts the video down on unscaled time (the game is frozen while it plays) and shows
// the seconds left.
class AdOverlay : public Component {
public:
    SimulatedAdNetwork* network = nullptr;
    Ref<Text> countdown;
    void Update() override {
        if (countdown) {
            // Rounds up, so 4.2 seconds left reads 5 and the label empties only once no time
            // remains.
            int left = static_cast<int>(std::ceil(network->secondsLeft()));
            if (left <= 0)
                countdown->text.clear();
            else
                countdown->text = SimulatedAdNetwork::countdownWords
                                      ? SimulatedAdNetwork::countdownWords(left)
                                      : "Reward in " + std::to_string(left) + " s";
        }
        network->Tick();  // may close the video and destroy this overlay: last
    }
};

}  // namespace

// The shared flag outlives this object, so a queued load outcome or a close button holding a copy
// sees false and does nothing. The overlay has to go too, because it keeps a raw pointer to this
// network. No Closed event is sent.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    *m_alive = false;
    if (GameObject* overlay = m_overlay.get()) Destroy(*overlay);
}

void SimulatedAdNetwork::Initialize(const std::string& appId) {
    RecordSdkCall("ads", "Initialize", {{"appId", appId}});
}

void SimulatedAdNetwork::SetListener(std::function<void(AdEvent)> listener) {
    m_listener = std::move(listener);
}

void SimulatedAdNetwork::Emit(AdEvent event) {
    RecordSdkCall("ads", AdEventName(event));
    if (m_listener) m_listener(event);
}

void SimulatedAdNetwork::LoadAd(const std::string& adUnitId) {
    RecordSdkCall("ads", "LoadAd", {{"adUnitId", adUnitId}});
    if (m_loaded || m_loading) return;  // one video at a time, as the SDK keeps it
    m_loading = true;
    MainThread::PostAt(Time::realtimeSinceStartup + kLoadSeconds, [this, alive = m_alive] {
        if (!*alive) return;
        // Both flags are settled before the event, so a listener may call Show on Loaded, or
        // LoadAd again on FailedToLoad, and be accepted.
        m_loading = false;
        m_loaded = m_fill == Fill::Fill;
        Emit(m_loaded ? AdEvent::Loaded : AdEvent::FailedToLoad);
    });
}

void SimulatedAdNetwork::Show() {
    RecordSdkCall("ads", "Show");
    if (!m_loaded || isShowing()) return;
    // A loaded video is good for one showing; clearing the flag here also lets the next load start
    // while this one plays.
    m_loaded = false;
    // Set before the overlay exists, since its countdown reads it: a video shown at 12.0 ends at
    // 17.0.
    m_endsAt = Time::realtimeSinceStartup + kVideoSeconds;
    BuildOverlay();
    Emit(AdEvent::Opening);
    Emit(AdEvent::Started);
}

double SimulatedAdNetwork::secondsLeft() const {
    return isShowing() ? std::max(0.0, m_endsAt - Time::realtimeSinceStartup) : 0.0;
}

void SimulatedAdNetwork::Tick() {
    // The showing test is needed because secondsLeft is also 0 when no video is up.
    if (isShowing() && secondsLeft() <= 0) Finish();
}

void SimulatedAdNetwork::Finish() {
    if (!isShowing()) return;
    // Moves the end to now, so a video cut short by a script also has 0 seconds left when the
    // listener hears Rewarded. The overlay is still up at that point; Close then removes it.
    m_endsAt = Time::realtimeSinceStartup;
    Emit(AdEvent::Rewarded);
    Close();
}

void SimulatedAdNetwork::Close() {
    GameObject* overlay = m_overlay.get();
    if (!overlay) return;
    // Cleared before the event, so isShowing is already false when the listener hears Closed, and
    // a repeated Close returns early without a second event.
    m_overlay = nullptr;
    Destroy(*overlay);
    Emit(AdEvent::Closed);
}

void SimulatedAdNetwork::BuildOverlay() {
    // The overlay belongs to the ad, not to a scene: it survives a load behind it.
    GameObject& root = GameObject::Create("AdOverlay");
    DontDestroyOnLoad(root);
    m_overlay = &root;
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = 1000;  // over everything the game draws
    root.AddComponent<RectTransform>().Stretch();

    auto& screen = GameObject::Create("Video", &root.transform());
    screen.AddComponent<RectTransform>().Stretch();
    screen.AddComponent<Image>().color = {0.05f, 0.05f, 0.08f, 1};

    auto& title = GameObject::Create("Title", &root.transform());
    title.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 60}, {900, 80});
    auto& titleText = title.AddComponent<Text>();
    titleText.text =
        SimulatedAdNetwork::titleWords ? SimulatedAdNetwork::titleWords() : "Rewarded video";
    titleText.fontSize = 48;
    titleText.alignment = TextAnchor::MiddleCenter;

    auto& count = GameObject::Create("Countdown", &root.transform());
    count.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, -30}, {900, 60});
    auto& countText = count.AddComponent<Text>();
    countText.fontSize = 32;
    countText.alignment = TextAnchor::MiddleCenter;

    auto& close = GameObject::Create("btnClose", &root.transform());
    close.AddComponent<RectTransform>().Place({1, 1}, {-60, -60}, {80, 80});
    close.AddComponent<Image>().color = {0.85f, 0.85f, 0.85f, 1};
    auto& button = close.AddComponent<Button>();
    // Goes to Close and not Finish, so leaving early brings no reward.
    button.onClick.AddListener([this, alive = m_alive] {
        if (*alive) Close();
    });
    auto& x = GameObject::Create("X", &close.transform());
    x.AddComponent<RectTransform>().Stretch();
    auto& xText = x.AddComponent<Text>();
    xText.text = "X";
    xText.fontSize = 40;
    xText.color = {0.1f, 0.1f, 0.1f, 1};
    xText.alignment = TextAnchor::MiddleCenter;

    // Added last because it needs the countdown text created above.
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.network = this;
    overlay.countdown = &countText;
}

}  // namespace engine
