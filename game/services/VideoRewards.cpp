/*
 * Runs one rewarded video at a time through load, show and close, and routes the service's events
 * to the callbacks of the request. InitRewardVideo must come first: it takes the service,
 * subscribes OnAdEvent and starts the first load. ShowVideoReward stores the callbacks with their
 * owner, and the event handlers later run them through Call, which drops those whose owner is
 * gone. Closing forgets the request and loads the next video, so the cycle starts again.
 */
#include "game/services/VideoRewards.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/audio/AudioManager.h"
#include "game/core/Required.h"
#include "game/home/MainController.h"
#include "game/language/Localization.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using namespace engine;

namespace {

void SetCheckAd(const Component& owner, bool value) {
    if (MainController* main = Required<MainController>(owner)) main->checkAd = value;
}

}  // namespace

void VideoRewards::InitRewardVideo() {
    // The test network's overlay speaks the player's language too.
    SimulatedAdNetwork::titleWords = [] { return Localization::Get("video.title"); };
    SimulatedAdNetwork::countdownWords = [](int seconds) {
        return Localization::Format("video.countdown", {std::to_string(seconds)});
    };
    m_settings = ServiceSettings::Load();
    rewardBasedVideo = &Services::ads();
    // Recorded together with the pointer, since Video() hands the pointer out only while this
    // number still matches.
    m_servicesGeneration = Services::generation();
    rewardBasedVideo->Initialize(m_settings.adsRewardApplicationIdentifier);
    // The listener can outlive this component, so it holds a Ref and ignores events once that
    // reads null. It is set before the first load so that the outcome of that load is heard.
    Ref<VideoRewards> self = this;
    rewardBasedVideo->SetListener([self](AdEvent event) {
        if (VideoRewards* rewards = self.get()) rewards->OnAdEvent(event);
    });
    RequestRewardBasedVideo();
}

RewardedVideoService* VideoRewards::Video() const {
    return m_servicesGeneration == Services::generation() ? rewardBasedVideo : nullptr;
}

void VideoRewards::RequestRewardBasedVideo() {
    RewardedVideoService* video = Video();
    if (!video) return;
    if (Application::internetReachability() == NetworkReachability::NotReachable) return;
    video->LoadAd(m_settings.rewardedVideoAdUnitId);
}

void VideoRewards::ShowVideoReward(Action actionReward, Action actionNotLoaded,
                                   Action actionOnClose, Object* owner) {
    // Records whether an owner was given at all: a null owner means the callbacks run
    // unconditionally, while a named owner that now reads null means they are dropped.
    const Owner asked{owner != nullptr, owner};
    actionNotLoadedVideo = std::move(actionNotLoaded);
    m_notLoadedOwner = asked;
    actionClose = std::move(actionOnClose);
    m_closeOwner = asked;
    if (RewardedVideoService* video = Video(); video && video->IsLoaded()) {
        // The flag and the reward callback are set before Show, so they are in place for whatever
        // events the video raises.
        SetCheckAd(*this, true);
        actionRewardVideo = std::move(actionReward);
        m_rewardOwner = asked;
        video->Show();
        return;
    }
    // If this load fails, the event reaches the not-loaded callback stored above; without a
    // network no load starts and no such event follows from here.
    RequestRewardBasedVideo();
    // Only the level has the notice; the home screen offers its videos without one.
    if (UIGameController* ui = UIGameController::instance.get()) ui->ShowVideoNotAvailable();
}

void VideoRewards::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            HandleRewardBasedVideoLoaded();
            break;
        case AdEvent::FailedToLoad:
            HandleRewardBasedVideoFailedToLoad();
            break;
        case AdEvent::Opening:
            HandleRewardBasedVideoOpened();
            break;
        case AdEvent::Started:
            HandleRewardBasedVideoStarted();
            break;
        case AdEvent::Rewarded:
            HandleRewardBasedVideoRewarded();
            break;
        case AdEvent::Closed:
            HandleRewardBasedVideoClosed();
            break;
        case AdEvent::LeavingApplication:
            HandleRewardBasedVideoLeftApplication();
            break;
    }
}

void VideoRewards::HandleRewardBasedVideoLoaded() {}

void VideoRewards::Call(const Action& action, const Owner& owner) {
    if (!action) return;
    if (owner.gone()) {
        Log::Debug("video: a callback of a request whose owner is gone is dropped");
        return;
    }
    // A copy, so that the callback may make a new request that replaces the stored one.
    Action copy = action;
    copy();
}

// The owners are reset with the callbacks, so no stale owner can decide over a later request.
void VideoRewards::ForgetRequest() {
    actionClose = nullptr;
    actionRewardVideo = nullptr;
    actionNotLoadedVideo = nullptr;
    m_rewardOwner = m_notLoadedOwner = m_closeOwner = Owner{};
}

void VideoRewards::HandleRewardBasedVideoFailedToLoad() {
    Call(actionNotLoadedVideo, m_notLoadedOwner);
}

void VideoRewards::HandleRewardBasedVideoOpened() {}

void VideoRewards::HandleRewardBasedVideoStarted() {
    Time::timeScale = 0;
    // The wait is one frame, not a span of seconds, as the time scale is already 0 here.
    StartRoutine(PauseMusicNextFrame());
}

// The quest is counted outside Call, so it advances even when the requester is gone and its reward
// is dropped.
void VideoRewards::HandleRewardBasedVideoRewarded() {
    // Watched to the end: the videos quest counts it, whoever asked for it.
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetDailyQuestVideoValue(1);
    Call(actionRewardVideo, m_rewardOwner);
}

// Runs whether or not the reward was earned; a video closed early gets only the close callback.
// That callback comes last, when time runs again, the old request is cleared and the next load has
// been asked for, so it can call ShowVideoReward at once.
void VideoRewards::HandleRewardBasedVideoClosed() {
    Time::timeScale = 1;
    SetCheckAd(*this, false);
    // The request is served: a later load failure or close must not reach its requester,
    // whose scene may be gone by then. A new request made by the close callback stays.
    const Action close = actionClose;
    const Owner closeOwner = m_closeOwner;
    ForgetRequest();
    RequestRewardBasedVideo();
    Call(close, closeOwner);
}

void VideoRewards::HandleRewardBasedVideoLeftApplication() {}

Routine VideoRewards::PauseMusicNextFrame() {
    co_await NextFrame{};
    if (AudioManager* audio = AudioManager::instance.get()) audio->PauseBGAudio();
}

}  // namespace leverleap
