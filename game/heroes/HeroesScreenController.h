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
#include "game/core/SceneContext.h"
#include "game/heroes/DataHeros.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class GameDataController;
class ItemShop;
class ShopMainHomeController;

class HeroesScreenController : public engine::Component {
public:
    /// The live heroes screen; set when it is created unless a live one exists.
    static inline engine::Ref<HeroesScreenController>& instance =
        sceneContext.parts.heroesScreenController;

    // Seams to the parts of the home scene around this screen, kept in the scene's context
    // (game/core/SceneContext.h). Each does nothing while unset; the home screen's builder
    // (BuildHomeShopAndRewards) installs them, and the scene's unload lets them go.
    /// The home screen's gem counter shows a balance.
    static inline std::function<void(int)>& showHomeDiamond = sceneContext.hooks.showHomeDiamond;
    /// The home screen no longer considers a pop-up open.
    static inline std::function<void()>& closeHomePopup = sceneContext.hooks.closeHomePopup;
    /// The hero on the home backdrop puts on a skin.
    static inline std::function<void(const std::string&)>& dressHomeHero =
        sceneContext.hooks.dressHomeHero;
    /// The shake of the gem-video button, as a routine of this screen.
    static inline std::function<engine::Routine(engine::GameObject&)>& shakeWatchVideo =
        sceneContext.hooks.shakeWatchVideo;

    // Set by the builder.
    /// The strip's scroll view, put back to its start by Awake(); set by BuildHeroesScreen.
    engine::Ref<engine::ScrollRect> scrollView;
    /// The scroll's content, slid by MovePlayerRandom(); set by BuildHeroesScreen.
    engine::Ref<engine::RectTransform> scrollContent;
    /// Shaken by ShowMessageNotEnoughGem() (shakeWatchVideo); set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> watchAdsController;  // the gem-video button
    /// The screen's panel, hidden by BackButtonClick(); set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> panleShop;
    /// The gem balance, written by ShowTextGem() every frame; set by BuildHeroesScreen.
    engine::Ref<engine::Text> diamondText;
    /// The offer of a video for gems, closed by CloseMessageNotEnoughGem(); set by the builder.
    engine::Ref<engine::GameObject> suggestWatchAdsPanel;
    /// The fail message, which shows one of its two captions.
    engine::Ref<engine::GameObject> panleMassageFail;
    /// Its captions: no more gem videos today, no more heroes to buy.
    engine::Ref<engine::GameObject> noMoreVideos;
    /// Shown by ShowFailCantBuy(), at the day's hero buy limit; set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> noMoreHeroes;
    /// The box's reveal, shown by ShowCongratulationRandom(); set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> panelRandomSuccess;
    /// The box's layer of the reveal, hidden by RevealWonHero(); set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> panelGift;
    /// The gift box figure inside panelGift.
    engine::Ref<engine::SkeletonGraphic> giftBox;
    /// The won hero's holder, raised from posStart by RevealWonHero(); set by BuildHeroesScreen.
    engine::Ref<engine::RectTransform> heroRandomAfterGift;
    /// The won hero's figure, dressed by RevealWonHero(); set by BuildHeroesScreen.
    engine::Ref<engine::SkeletonGraphic> imgHeroRandom;
    /// The won hero's name, written by RevealWonHero(); set by BuildHeroesScreen.
    engine::Ref<engine::Text> txtNameHeroRandom;
    /// The glow behind the won hero, shown when his rise ends; set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> effectRandom;
    /// Closes the reveal (CloseCongratulationRandom, wired by Awake); set by BuildHeroesScreen.
    engine::Ref<engine::Button> btnClaim;
    /// The fading "not enough gems" message (FadeOutMessage); set by BuildHeroesScreen.
    engine::Ref<engine::Image> notEnoughMoney;
    /// The fading message that the box has no hero left; set by BuildHeroesScreen.
    engine::Ref<engine::Image> txtNotRandom;
    /// The pop-up that shows what a gem video paid, and its amount; it goes after two
    /// seconds or a tap.
    engine::Ref<engine::GameObject> panelVideoReward;
    /// The pop-up's gems, written by ShowVideoReward(); set by BuildHeroesScreen.
    engine::Ref<engine::Text> txtVideoReward;
    /// Shows the pop-up for this many gems.
    void ShowVideoReward(int gems);
    void HideVideoReward();
    /// Where the spotlight stands, the won hero is slid under it; set by BuildHeroesScreen.
    engine::Ref<engine::RectTransform> posLight;
    /// The colour UpdateOnSuccesText() gives the won card's figure; the builder leaves it white.
    engine::Color materHero = engine::Color::white();
    /// The strip of cards, the hero table and the limits of the persistent holder.
    engine::Ref<ShopMainHomeController> shopMainHomeController;
    /// The hero table the box draws from; copied in by BuildHeroesScreen.
    DataHeros infoPack;
    /// Prices and limits (gemRandom, gemReward, ...), in gems; copied in by BuildHeroesScreen.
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
    /// The routine that hides the pop-up after 2 s; started by ShowVideoReward().
    engine::RoutineId m_videoRewardHide = 0;
    void ShowFailChild(const engine::Ref<engine::GameObject>& shown,
                       const engine::Ref<engine::GameObject>& hidden);
    ItemShop* Card(int position) const;

    /// Started by ShowCongratulationRandom(); 0 once RevealWonHero() runs or the claim stops it.
    engine::RoutineId m_reveal = 0;  // the box opening, until the hero rises
};

}  // namespace leverleap
