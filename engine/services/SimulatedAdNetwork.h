#pragma once
// The ad network of this machine. A load takes a short while and ends loaded or failed as
// the run says (--ads fill|nofill); a shown video is a full-screen overlay with a countdown
// and a close button, and pays its reward only when watched to the end. Scripts can let the
// showing video finish or close it early. Every call is recorded in the event log.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/RewardedVideo.h"

namespace engine {

class GameObject;

class SimulatedAdNetwork : public RewardedVideoService {
public:
    enum class Fill { Fill, NoFill };
    /// Seconds (of the process's time) a load takes, and a video lasts.
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kVideoSeconds = 5.0;

    /// The overlay's words, in the game's language when the game gives them: its title, and
    /// the countdown for a number of seconds left.
    static inline std::function<std::string()> titleWords;
    static inline std::function<std::string(int)> countdownWords;

    explicit SimulatedAdNetwork(Fill fill = Fill::Fill) : m_fill(fill) {}
    ~SimulatedAdNetwork() override;

    void Initialize(const std::string& appId) override;
    void SetListener(std::function<void(AdEvent)> listener) override;
    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() const override { return m_loaded; }
    void Show() override;

    /// True while a video is on the screen.
    bool isShowing() const { return static_cast<bool>(m_overlay); }
    /// Seconds left of the showing video; 0 when none shows.
    double secondsLeft() const;
    /// The showing video plays to its end at once: Rewarded, then Closed.
    void Finish();
    /// The viewer closes the showing video: Closed, with no reward unless it had ended.
    void Close();

    // Called by the overlay once a frame while the video shows.
    void Tick();

private:
    void Emit(AdEvent event);
    void BuildOverlay();

    Fill m_fill;
    std::function<void(AdEvent)> m_listener;
    bool m_loaded = false;
    bool m_loading = false;
    double m_endsAt = 0;
    Ref<GameObject> m_overlay;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine
