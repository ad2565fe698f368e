#pragma once
// The heroes screen: the hero collection on a conveyor belt, the random box and its reveal,
// the rewarded videos for gems, and the messages about gems and limits.

#include <functional>
#include <map>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/heroes/DataHeros.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class GameDataController;
class ItemShop;
class ShopMainHomeController;

class HeroesScreenController : public engine::Component {
public:
    /// The live heroes screen; set when it is created unless a live one exists.
    static inline engine::Ref<HeroesScreenController> instance;

    // Seams to the parts of the home scene around this screen. Each does nothing while
    // unset; the home screen installs them.
    /// The home screen's gem counter shows a balance.
    static inline std::function<void(int)> showHomeDiamond;
    /// The home screen no longer considers a pop-up open.
    static inline std::function<void()> closeHomePopup;
    /// The hero on the home backdrop puts on a skin.
    static inline std::function<void(const std::string&)> dressHomeHero;
    /// The shake of the gem-video button, as a routine of this screen.
    static inline std::function<engine::Routine(engine::GameObject&)> shakeWatchVideo;
    /// No screen, no seams: a fresh process.
    static void ResetStatics();

    // Set by the builder.
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::GameObject> watchAdsController;  // the gem-video button
    engine::Ref<engine::GameObject> panleShop;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::GameObject> suggestWatchAdsPanel;
    /// The fail message, which shows one of its two captions.
    engine::Ref<engine::GameObject> panleMassageFail;
    /// Its captions: no more gem videos today, no more heroes to buy.
    engine::Ref<engine::GameObject> noMoreVideos;
    engine::Ref<engine::GameObject> noMoreHeroes;
    engine::Ref<engine::GameObject> panelRandomSuccess;
    engine::Ref<engine::GameObject> panelGift;
    /// The gift box figure inside panelGift.
    engine::Ref<engine::SkeletonGraphic> giftBox;
    engine::Ref<engine::RectTransform> heroRandomAfterGift;
    engine::Ref<engine::SkeletonGraphic> imgHeroRandom;
    engine::Ref<engine::Text> txtNameHeroRandom;
    engine::Ref<engine::GameObject> effectRandom;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> notEnoughMoney;
    engine::Ref<engine::Image> txtNotRandom;
    /// The pop-up that shows what a gem video paid, and its amount; it goes after two
    /// seconds or a tap.
    engine::Ref<engine::GameObject> panelVideoReward;
    engine::Ref<engine::Text> txtVideoReward;
    /// Shows the pop-up for this many gems.
    void ShowVideoReward(int gems);
    void HideVideoReward();
    engine::Ref<engine::RectTransform> posLight;
    engine::Color materHero = engine::Color::white();
    /// The strip of cards, the hero table and the limits of the persistent holder.
    engine::Ref<ShopMainHomeController> shopMainHomeController;
    DataHeros infoPack;
    DataViewReward dataViewReward;

    /// Gems earned from gem videos since the screen was created.
    int gemAds = 0;
    /// List position of the hero last won from the box.
    int rand = 0;
    /// Rest position of the won hero, in world units (below the panel).
    engine::Vec2 posStart{-0.6f, -8.6f};

    /// Buys a random hero of the box for gemRandom gems.
    void OpenRandomButtonClick();
    /// A video for gemReward gems, up to the remote daily limit.
    void OnClickVideoReward();
    /// The offered video for gemReward gems, not capped.
    void OnClickYesSuggestReward();
    void CloseMessageNotEnoughGem();
    void ShowTextGem();
    void ShowMessageNotEnoughGem();
    void ShowMessageNotRandom();
    void ShowFailCantBuy();
    void ShowFailCantWatchReward();
    void ShowPanelFail();
    void ClosePanelFail();
    void ShowCongratulationRandom();
    void CloseCongratulationRandom();
    void MovePlayerRandom();
    /// The won card switches to the owned look and is armed again as an owned card.
    void UpdateOnSuccesText(int rand);
    void BackButtonClick();

    void SuccesButtonVideo();
    void FailVideo();
    void SuccesVideoBuyCharacter();
    void FailVideoBuyCharacter();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Asks the broker for a rewarded video, with these handlers for its end.
    void RequestVideo(void (HeroesScreenController::*watched)(),
                      void (HeroesScreenController::*failed)());
    /// Credits one video's gems and shows them; returns how many.
    int PayVideoGems(GameDataController& store);
    /// The won hero rises out of the opened box.
    void RevealWonHero();
    void FadeOutMessage(engine::Image& message);
    /// The colours the messages' panels and captions were made in.
    std::map<const engine::Graphic*, engine::Color> m_messageColours;
    engine::RoutineId m_videoRewardHide = 0;
    void ShowFailChild(const engine::Ref<engine::GameObject>& shown,
                       const engine::Ref<engine::GameObject>& hidden);
    ItemShop* Card(int position) const;

    engine::RoutineId m_reveal = 0;  // the box opening, until the hero rises
};

}  // namespace leverleap
