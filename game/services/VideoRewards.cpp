#include "game/services/VideoRewards.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/menus/MainController.h"
#include "game/ui/UIGameController.h"
#include "game/world/AudioManager.h"

namespace leverleap {

using namespace engine;

namespace {

void SetCheckAd(bool value) {
    if (MainController* main = MainController::instance.get()) main->checkAd = value;
}

// Runs a copy, so that a callback may make a new request that replaces the stored one.
void Call(const VideoRewards::Action& action) {
    if (VideoRewards::Action copy = action) copy();
}

}  // namespace

void VideoRewards::InitRewardVideo() {
    m_settings = ServiceSettings::Load();
    rewardBasedVideo = &Services::ads();
    m_servicesGeneration = Services::generation();
    rewardBasedVideo->Initialize(m_settings.adsRewardApplicationIdentifier);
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
                                   Action actionOnClose) {
    actionNotLoadedVideo = std::move(actionNotLoaded);
    actionClose = std::move(actionOnClose);
    if (RewardedVideoService* video = Video(); video && video->IsLoaded()) {
        SetCheckAd(true);
        actionRewardVideo = std::move(actionReward);
        video->Show();
        return;
    }
    RequestRewardBasedVideo();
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

void VideoRewards::HandleRewardBasedVideoFailedToLoad() {
    Call(actionNotLoadedVideo);
}

void VideoRewards::HandleRewardBasedVideoOpened() {}

void VideoRewards::HandleRewardBasedVideoStarted() {
    Time::timeScale = 0;
    StartRoutine(PauseMusicNextFrame());
}

void VideoRewards::HandleRewardBasedVideoRewarded() {
    Call(actionRewardVideo);
}

void VideoRewards::HandleRewardBasedVideoClosed() {
    Time::timeScale = 1;
    SetCheckAd(false);
    RequestRewardBasedVideo();
    Call(actionClose);
}

void VideoRewards::HandleRewardBasedVideoLeftApplication() {}

Routine VideoRewards::PauseMusicNextFrame() {
    co_await NextFrame{};
    if (AudioManager* audio = AudioManager::instance.get()) audio->PauseBGAudio();
}

}  // namespace leverleap
