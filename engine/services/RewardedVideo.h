#pragma once
// The advertising SDK's rewarded video as the game uses it: one shared video object that
// loads, reports its events, and shows full screen.

#include <functional>
#include <string>

namespace engine {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

/// The event's name as the SDK calls it ("OnAdRewarded"), for logs and records.
const char* AdEventName(AdEvent event);

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual void Initialize(const std::string& appId) = 0;
    /// The one listener of the shared video object; events arrive on the main thread.
    virtual void SetListener(std::function<void(AdEvent)> listener) = 0;
    /// Loads a video with a default request (no targeting, no extras); ends in Loaded or
    /// FailedToLoad.
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded video full screen: Opening, Started, then Rewarded once it has been
    /// watched to the end, and Closed.
    virtual void Show() = 0;
};

}  // namespace engine
