#include "game/rewards/OfflineRewardController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioManager.h"
#include "game/core/Required.h"
#include "game/effects/CoinFly.h"
#include "game/home/MainController.h"
#include "game/home/MenuScreenController.h"
#include "game/profile/CheckTimeAction.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/services/UserProperties.h"
#include "game/services/VideoRewards.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr int64_t kVideoWindowSeconds = 86399;
constexpr float kBadgeSeconds = 3;

/// Gems for a pending amount: the multiplier in hundredths, doubled for a video. Never
/// negative (a clock moved back leaves a negative amount pending, which pays nothing) and
/// kept within 32 bits however large the multiplier.
int Credit(int32_t pending, int32_t multiple, int factor) {
    const int64_t gems = static_cast<int64_t>(pending) * multiple * factor / 100;
    return static_cast<int>(std::clamp<int64_t>(gems, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

Sprite OfflineRewardController::HarworkingSprite(bool plain) {
    return Sprite::RoundedRectangle(plain ? "Image/harworking/true" : "Image/harworking/false",
                                    {150, 110}, 22);
}

void OfflineRewardController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void OfflineRewardController::OnEnable() {
    // Shown: the amount the store holds now, not the one read when the panel was built.
    if (m_started) ShowPendingAmount();
    StartRoutine(Anim());
}

void OfflineRewardController::Start() {
    if (!instance) instance = this;
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    m_started = true;
    diamondMultiple = store->GetGemOfflineReward() * 100;
    ShowPendingAmount();
    Ref<OfflineRewardController> self = this;
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->OfflineRewardClaimButtonClick();
        });
    const int64_t sinceVideo = CheckTimeAction::CaculateTime(store->GetDayOffline(), Clock::Now());
    if (sinceVideo > kVideoWindowSeconds) SettingsStore::SetInt(keys::countOffline, 0);
    const int64_t limit = TuloRemoteConfig::GetConfig("offline_reward_video_limited").LongValue();
    if (SettingsStore::GetInt(keys::countOffline) < limit) {
        if (btnVideoOffline)
            btnVideoOffline->onClick.AddListener([self] {
                if (self) self->ButtonVideoOffline();
            });
    } else {
        CoverVideoButton();
    }
}

void OfflineRewardController::ShowPendingAmount() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    offlineRewardReward = store->GetOfflineRewardReward();
    if (diamondMultiple < 100) return;
    if (normalRewardText) normalRewardText->text = std::to_string(offlineRewardReward);
    if (normalImage) normalImage->sprite = HarworkingSprite(diamondMultiple == 100);
}

Routine OfflineRewardController::Anim() {
    while (!check) {
        // Over a covered button the badge would promise a video there is not.
        if (animClaimx2) animClaimx2->SetActive(VideoOffered());
        co_await WaitForSeconds(kBadgeSeconds);
        if (animClaimx2) animClaimx2->SetActive(false);
        co_await WaitForSeconds(kBadgeSeconds);
    }
}

void OfflineRewardController::OfflineRewardClaimButtonClick() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    ShowPendingAmount();  // what the store holds at this moment
    const int gems = Credit(offlineRewardReward, diamondMultiple, 1);
    store->SetOfflineRewardIsClaimed(true);
    if (CoinFly* fly = CoinFly::instance.get()) fly->ClaimClick();
    store->AddGems(gems);
    store->SetOfflineRewardReward(0);
    // The time away is paid: it counts again from now, in the same frame as the gems, so
    // that a claim on disk is never offered again after a crash.
    store->RestartOfflineClock();
    OpenCalendarIfDue();
    if (offlineRewardPanel) offlineRewardPanel->SetActive(false);
    LogEventFireBase::LogOfflineReward(gems, store->offlineSeconds);
    store->SetOfflineRewardGem(gems);
    UserProperties::SetOfflineRewardGem();
    ShowPendingAmount();
}

void OfflineRewardController::ButtonVideoOffline() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowBtnClaim();
    MainController* main = Required<MainController>(*this);
    VideoRewards* ads = main ? main->adsController.get() : nullptr;
    if (!ads) return;
    Ref<OfflineRewardController> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->SuccessButtonVideoOfffline();
        },
        nullptr, [] { Time::timeScale = 1; }, this);
}

void OfflineRewardController::SuccessButtonVideoOfffline() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    ShowPendingAmount();  // what the store holds at this moment
    const int gems = Credit(offlineRewardReward, diamondMultiple, 2);
    store->SetOfflineRewardIsClaimed(true);
    if (CoinFly* fly = CoinFly::instance.get()) fly->ClaimClick();
    OpenCalendarIfDue();
    store->AddGems(gems);
    store->SetOfflineRewardGem(gems);
    UserProperties::SetOfflineRewardGem();
    store->SetOfflineRewardReward(0);
    store->RestartOfflineClock();  // paid: the time away counts from now
    // The report carries the gems the player got, doubled, as the statistic does.
    LogEventFireBase::LogOfflineReward(gems, store->offlineSeconds);
    ShowPendingAmount();
    SettingsStore::SetInt(keys::countOffline, SettingsStore::GetInt(keys::countOffline) + 1);
    CoverVideoButton();
    store->SetDayOffline(Clock::Now());
    check = true;
    if (animClaimx2) animClaimx2->SetActive(false);
    if (offlineRewardPanel) offlineRewardPanel->SetActive(false);
    LogEventFireBase::LogWatchRewardAds("offlineGems", 0, true);
}

bool OfflineRewardController::VideoOffered() const {
    return !(imgHideButtonVideo && imgHideButtonVideo->activeSelf());
}

void OfflineRewardController::CoverVideoButton() {
    if (imgHideButtonVideo) imgHideButtonVideo->SetActive(true);
    if (animClaimx2) animClaimx2->SetActive(false);
    if (btnVideoOffline) {
        btnVideoOffline->transform().SetLocalEulerAngles({0, 0, 0});
        btnVideoOffline->interactable = false;
    }
}

void OfflineRewardController::OpenCalendarIfDue() {
    // The home screen opens the calendar when today's reward is still due, the calendar
    // having the floor again.
    if (MenuScreenController* home = MenuScreenController::instance.get())
        home->GiveTheFloorToTheCalendar();
    if (GameDataController::dailyRewardButtonClick) GameDataController::dailyRewardButtonClick();
}

}  // namespace leverleap
