#pragma once
// One hero card of the heroes screen: the hero's figure and name, how the hero is obtained,
// the buttons that buy it with gems or with rewarded videos, and the marks of an owned hero
// (set button, in-use mark, new mark). The card is armed from its hero record; the hero
// behaviour proper (videos, grants, choosing) lives in ItemShopCharacter.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventCallback.h"
#include "game/core/EventID.h"
#include "game/heroes/PackShop.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class ShopMainHomeController;

class ItemShop : public engine::Component {
public:
    // Set by the card template.
    /// Dressed "Char<id>" by Init() and SetSkinPlayerHero; set by BuildHeroCard.
    engine::Ref<engine::SkeletonGraphic> iconPack;  // the hero figure on the card's face
    /// The hero's name, written by Init(); set by BuildHeroCard.
    engine::Ref<engine::Text> namePack;
    /// Buys with gems (OnBuyByDiamond), wired by InitBuyGem(); set by BuildHeroCard.
    engine::Ref<engine::Button> btnBuyDiamond;
    /// Asks for a video (OnBuyByAds), wired by InitBuyAds(); set by BuildHeroCard.
    engine::Ref<engine::Button> btnBuyVideo;
    /// Shown, not clickable, by ResetSuccessBuy() for a starter; set by BuildHeroCard.
    engine::Ref<engine::Button> btnStarter;  // the badge of an owned starter hero
    /// Drawn from the record's imgButtonBuy by Init() for a hero not owned; set by BuildHeroCard.
    engine::Ref<engine::Image> imgBtnBuy;  // face of the buy buttons
    /// The new mark of an owned hero never chosen (Init, OnBuySuccess); set by BuildHeroCard.
    engine::Ref<engine::Image> imgNew;
    /// Shown by InitBuyGem(), hidden by InitBuyAds() and ResetSuccessBuy(); set by BuildHeroCard.
    engine::Ref<engine::GameObject> infoDiamond;  // gem price group, holds btnBuyDiamond
    /// Shown by InitBuyAds(), hidden by InitBuyGem() and ResetSuccessBuy(); set by BuildHeroCard.
    engine::Ref<engine::GameObject> infoVideo;  // video progress group, holds btnBuyVideo
    /// The record's price in gems, written by InitBuyGem(); set by BuildHeroCard.
    engine::Ref<engine::Text> txtPrice;  // the gem price on btnBuyDiamond
    /// The count of videos still to watch, written by ShowCountView(); set by BuildHeroCard.
    engine::Ref<engine::Text> countView;
    /// The daily-reward chip, shown by InitBuyDaily() and ResetSuccessBuy(); set by BuildHeroCard.
    engine::Ref<engine::GameObject> infoDaily;
    /// The daily-reward chip's caption: the calendar day that gives the hero.
    engine::Ref<engine::Text> txtDailyDay;
    /// What the face of the buy button says when it sells nothing: the calendar day of a
    /// daily hero, "Coming soon" for a sealed one; hidden otherwise.
    engine::Ref<engine::Text> txtButtonInfo;
    /// The locked look: the hero's own colours, dimmed, so every hero is known at a glance.
    engine::Color mater{0.55f, 0.55f, 0.62f, 1};
    /// The owned look: the hero's own colours, given by ResetSuccessBuy() and OnBuySuccess().
    engine::Color materWhite = engine::Color::white();
    /// Shown on an owned card not in use (Init, UpdateUI); set by BuildHeroCard.
    engine::Ref<engine::Image> imgSET;  // with a button that chooses the hero
    /// The in-use mark of the selected hero (Init, ChoiceCharacter); set by BuildHeroCard.
    engine::Ref<engine::Image> imgUsing;

    /// The record shown.
    PackShop infoPack;
    // Set by the strip that builds the card.
    /// The strip holding the card; set by ShopMainHomeController::Init().
    engine::Ref<ShopMainHomeController> shopMainHomeController;
    /// The limits (maxcharacterBuyOnDay, ...); copied in by ShopMainHomeController::Init().
    DataViewReward dataViewReward;

    /// Fills and arms the card for a record; again at any time (a hero granted elsewhere).
    virtual void Init(const PackShop& record);
    virtual void InitBuyDaily();
    virtual void InitBuyGem();
    virtual void InitBuyAds();
    /// Refused for an owned hero, at the day's buy limit and without enough gems; otherwise
    /// takes the price and grants the card.
    virtual void OnBuyByDiamond();
    virtual void OnBuyByAds() {}
    virtual void OnBuySuccess() {}
    virtual void OnWatchVideoSucces() {}
    virtual void OnWatchVideoFail();

    /// The owned look of the card, by buy type.
    void ResetSuccessBuy();
    /// "IS_MINE" of the card's hero is 1.
    bool IsOwned() const;
    /// The text of the video group: videos still to watch.
    static std::string CountViewText(int remaining);
    /// countView shows the videos still to watch, in the language in use.
    void ShowCountView(int remaining);
    /// The day of the daily reward calendar that gives this card's hero; 0 when none.
    int CalendarDay() const;

    void OnDestroy() override;

protected:
    void SetFigureLook(engine::Color look);
    void OnSetSkinPlayerHero(const EventPayload& payload);
    /// Keeps exactly one registration of a listener of this card.
    void ListenOnce(EventID eventID, const EventCallback& callback);
};

}  // namespace leverleap
