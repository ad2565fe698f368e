#pragma once
// The one broker between the features that pay for a watched video and the advertising
// SDK: it keeps one rewarded video preloaded, shows it on request, freezes the game while it
// plays and reports the outcome through the callbacks of the request.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/RewardedVideo.h"
#include "game/services/ServiceSettings.h"

namespace leverleap {

class VideoRewards : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Close callback of the most recent request.
    Action actionClose;
    /// Reward callback of the most recent request that actually showed a video.
    Action actionRewardVideo;
    /// Load-failure callback of the most recent request.
    Action actionNotLoadedVideo;
    /// The SDK's shared rewarded-video object, taken once by InitRewardVideo; no longer used
    /// once the services are replaced.
    engine::RewardedVideoService* rewardBasedVideo = nullptr;

    /// Initialises the SDK with the second application identifier, subscribes the video's
    /// events and starts the first load. Called once, when the main controller is made.
    void InitRewardVideo();
    /// Loads a video for the ad unit, unless the device has no network.
    void RequestRewardBasedVideo();
    /// Shows the loaded video, or starts a new load and tells the level screen that no video
    /// is available (no callback is called then). Any callback may be empty; the close and
    /// the load-failure callbacks are replaced even when no video can be shown. With an
    /// owner, the callbacks are dropped once the owner is destroyed (a scene reloaded behind
    /// the video). Every callback of a request is forgotten once its video has closed.
    void ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                         engine::Object* owner = nullptr);

    void HandleRewardBasedVideoLoaded();
    /// The load-failure callback of the most recent request, if any.
    void HandleRewardBasedVideoFailedToLoad();
    void HandleRewardBasedVideoOpened();
    /// The game freezes; the music pauses one frame later.
    void HandleRewardBasedVideoStarted();
    /// The reward callback of the most recent shown request, if any.
    void HandleRewardBasedVideoRewarded();
    /// The game runs again, the next video loads, then the close callback.
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

private:
    /// rewardBasedVideo while the services it came from are installed, else null.
    engine::RewardedVideoService* Video() const;
    void OnAdEvent(engine::AdEvent event);
    engine::Routine PauseMusicNextFrame();
    /// Who asked for a callback, when the request named one: null once it is destroyed.
    struct Owner {
        /// The request named an owner (ShowVideoReward's owner was not null).
        bool named = false;
        /// The owner named; reads null once it is destroyed.
        engine::Ref<engine::Object> object;
        bool gone() const { return named && !object; }
    };
    void Call(const Action& action, const Owner& owner);
    /// Forgets every callback: the request they came with has been served.
    void ForgetRequest();

    /// Who asked for the reward, the not-loaded and the close callbacks of the last request;
    /// set by ShowVideoReward, cleared by ForgetRequest.
    Owner m_rewardOwner, m_notLoadedOwner, m_closeOwner;

    /// The advertising identifiers; loaded by InitRewardVideo.
    ServiceSettings m_settings;
    /// The services' generation rewardBasedVideo came from (Services::generation); set by
    /// InitRewardVideo, -1 before it. A newer generation makes Video() null.
    int m_servicesGeneration = -1;
};

}  // namespace leverleap
