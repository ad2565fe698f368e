#pragma once
// The offline-reward panel of the home screen: the gems that accrued while the game was
// away, taken with the close button or doubled by watching a rewarded video (a few videos a
// day).
//
// The pending amount is read from the store each time the panel is shown and again at each
// claim: the store computes it at its own first frame, and a panel that kept an older copy
// could pay that and then zero the real amount.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class OfflineRewardController : public engine::Component {
public:
    /// Set on the first frame of the first controller; null once it is gone.
    static inline engine::Ref<OfflineRewardController>& instance =
        sceneContext.parts.offlineRewardController;

    /// The panel, shown by the home screen; set by BuildOfflineRewardPanel.
    engine::Ref<engine::GameObject> offlineRewardPanel;
    /// The pending gems, before the multiplier.
    engine::Ref<engine::Text> normalRewardText;
    /// "Image/harworking/true" with no multiplier, "Image/harworking/false" with one.
    engine::Ref<engine::Image> normalImage;
    /// The video button that doubles the reward; set by BuildOfflineRewardPanel.
    engine::Ref<engine::Button> btnVideoOffline;
    /// Covers the video button when no video may be watched.
    engine::Ref<engine::GameObject> imgHideButtonVideo;
    /// Takes the reward.
    engine::Ref<engine::Button> btnClose;
    /// The pending gems as read from the store.
    int32_t offlineRewardReward = 0;
    /// The gem multiplier in hundredths.
    int32_t diamondMultiple = 100;
    /// The doubling badge on the video button; it blinks only while a video is offered.
    engine::Ref<engine::GameObject> animClaimx2;
    /// Set by a video claim; the badge stops.
    bool check = false;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    /// The plain claim (the close button).
    void OfflineRewardClaimButtonClick();
    /// Asks for a rewarded video that doubles the reward.
    void ButtonVideoOffline();
    /// The video's reward: the doubled gems.
    void SuccessButtonVideoOfffline();
    /// Reads the pending gems and shows them with the multiplier's picture.
    void ShowPendingAmount();

    /// The sprites of the multiplier picture, drawn: we ship no pictures.
    static engine::Sprite HarworkingSprite(bool plain);

private:
    engine::Routine Anim();
    /// Lets the home screen open the calendar now that the offline reward is taken.
    void OpenCalendarIfDue();
    /// Covers and disables the video button, and hides the doubling badge on it.
    void CoverVideoButton();
    /// Whether the video button is on offer (not covered).
    bool VideoOffered() const;

    /// The first frame has run with a store; set by Start.
    bool m_started = false;
};

}  // namespace leverleap
