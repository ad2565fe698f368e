/*
 * Carries a hero card from a purchase to ownership and on to being the hero in use. Gems arrive at
 * OnBuySuccess() from the base class, and videos arrive there through OnWatchVideoSucces() once
 * enough have been counted. OnBuySuccess() writes ownership to the store and then changes the
 * card, but leaves the selection alone; that waits for ChoiceCharacter(), run by the set button.
 * The card also listens for the random box's winner, to show its new mark.
 */
#include "game/heroes/ItemShopCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Required.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"
#include "game/profile/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/UserProperties.h"
#include "game/services/VideoRewards.h"

namespace leverleap {

using namespace engine;

void ItemShopCharacter::Init(const PackShop& record) {
    if (Image* set = imgSET.get()) {
        if (Button* button = set->GetComponent<Button>()) {
            // Arming the card again would otherwise stack a second choose action on the same
            // button.
            button->onClick.RemoveAllListeners();
            Ref<ItemShopCharacter> self = this;
            button->onClick.AddListener([self] {
                if (self) self->ChoiceCharacter();
            });
        }
    }
    ListenOnce(EventID::NewPlayerRandom,
               EventCallback(this, &ItemShopCharacter::OnNewPlayerRandom));
    // The base class comes last and calls back into the InitBuyAds() override below when the hero
    // sells for videos.
    ItemShop::Init(record);
}

void ItemShopCharacter::InitBuyAds() {
    ItemShop::InitBuyAds();
    GameDataController* store = GameDataController::dataController.get();
    const int watched = store ? store->GetCountViewAdsToBuyCharacter(infoPack.id) : 0;
    // For a video hero the price is a number of videos: a price of 5 with 2 watched shows 3.
    // Without a store, none count as watched and the full price is shown.
    ShowCountView(infoPack.price - watched);
}

void ItemShopCharacter::OnBuyByAds() {
    LogEventFireBase::LogButtonClick("VideoByCharacter", "ScreenCharacter");
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    if (IsOwned()) {
        Log::Debug("hero " + std::to_string(infoPack.id) + " is owned already; no video is asked");
        return;
    }
    // The limit is tested before the video is requested, so the player does not watch one for a
    // purchase that would be refused. Watching alone does not use up the limit; the count rises in
    // OnBuySuccess(), when a hero is granted.
    if (store->GetCountCharacterBuy() >= dataViewReward.maxcharacterBuyOnDay) {
        if (HeroesScreenController* screen = Required<HeroesScreenController>(*this))
            screen->ShowFailCantBuy();
        return;
    }
    MainController* holder = Required<MainController>(*this);
    VideoRewards* ads = holder ? holder->adsController.get() : nullptr;
    if (!ads) {
        Log::Warning("no rewarded-video broker: the hero video is not shown");
        return;
    }
    Ref<ItemShopCharacter> self = this;
    // Success and failure go back to the card only if it still exists. The third handler sets the
    // time scale to 1 and needs no card, so it works even after the card is destroyed.
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnWatchVideoSucces();
        },
        [self] {
            if (self) self->OnWatchVideoFail();
        },
        [] { Time::timeScale = 1; }, this);
}

void ItemShopCharacter::OnWatchVideoSucces() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int id = infoPack.id;
    const int watched = store->GetCountViewAdsToBuyCharacter(id) + 1;
    // Progress is stored before the price is tested, so it is kept when more videos are needed.
    // With a price of 3 and 2 already watched, this stores 3, shows 0 left and grants the hero.
    store->SetCountViewAdsToBuyCharacter(id, watched);
    ShowCountView(infoPack.price - watched);
    LogEventFireBase::LogWatchRewardAds("watchByCharacter", infoPack.price, true);
    // The ownership test prevents a second grant, and a second step of the day's count, when the
    // hero was won or granted while the video played.
    if (watched >= infoPack.price && !IsOwned()) OnBuySuccess();
}

void ItemShopCharacter::OnBuySuccess() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int id = infoPack.id;
    bool grantsItself = false;
    // The day's count rises once per hero granted, not once per purchase. A card for hero 5 whose
    // record lists 5 and 9 adds 2; one that lists only 9 also adds 2, as hero 5 is granted after
    // the loop; an empty list adds 1.
    auto grant = [&](int hero) {
        store->SetIsMine(hero, 1);
        store->SetCountCharacterBuy(store->GetCountCharacterBuy() + 1);
        SetFigureLook(materWhite);
    };
    for (const ItemBuy& item : infoPack.lstReturn) {
        grant(item.idItem);
        grantsItself = grantsItself || item.idItem == id;
    }
    if (!grantsItself) {
        // The gems or videos were paid for this hero: it is granted whatever the record says.
        Log::Warning("hero " + std::to_string(id) +
                     ": its record does not grant the hero itself; it is granted anyway");
        grant(id);
    }
    store->SetDailyQuestHeroValue(1);
    // Posted after ownership is stored, so a listener that reads the store finds the hero owned.
    EventDispatcherExtension::PostEvent(*this, EventID::NotiHeroes, id);
    ResetSuccessBuy();
    for (const Ref<Button>* button : {&btnBuyDiamond, &btnBuyVideo})
        if (Button* b = button->get()) b->onClick.RemoveAllListeners();
    // A bought hero is not put on by itself: the card offers the set button and carries the new
    // mark until he is chosen.
    if (Image* set = imgSET.get()) set->gameObject().SetActive(true);
    if (Image* in = imgUsing.get()) in->gameObject().SetActive(false);
    if (Image* mark = imgNew.get()) mark->gameObject().SetActive(true);
    store->SetCollectedCharacter(1);
    UserProperties::SetCollectedCharacters();
}

void ItemShopCharacter::ChoiceCharacter() {
    LogEventFireBase::LogButtonClick("Set", "ScreenCharacter");
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int id = infoPack.id;
    if (!IsOwned()) {
        // The set button shows only on owned heroes; a hero not owned is never selected.
        Log::Warning("hero " + std::to_string(id) + " is not owned and cannot be chosen");
        return;
    }
    if (Image* set = imgSET.get()) set->gameObject().SetActive(false);
    if (Image* mark = imgNew.get()) mark->gameObject().SetActive(false);
    if (Image* in = imgUsing.get()) in->gameObject().SetActive(true);
    // The other cards are updated before the choice is stored, so the new id is passed in; at this
    // point the store still names the previous hero.
    if (ShopMainHomeController* shop = shopMainHomeController.get()) shop->UpdateUI(id);
    store->SetCharacterChoiced(id);
    if (HeroesScreenController::dressHomeHero)
        HeroesScreenController::dressHomeHero("Char" + std::to_string(id));
    // The 1 makes the test for the new mark in Init() fail, so the mark does not return when the
    // card is armed again. It is stored before CheckNoti() runs.
    store->SetNewCharacter(id, 1);
    if (ShopMainHomeController* shop = shopMainHomeController.get()) shop->CheckNoti();
}

void ItemShopCharacter::OnNewPlayerRandom(const EventPayload& payload) {
    // The event reaches every listening card, and only the one showing the winning hero reacts.
    // The fallback of -1 stands in for a payload with no number.
    if (PayloadInt(payload, -1) != infoPack.id) return;
    if (Image* mark = imgNew.get()) mark->gameObject().SetActive(true);
}

void ItemShopCharacter::OnDestroy() {
    // The base class drops only its skin listener; the one added by this class's Init() has to be
    // removed here.
    ItemShop::OnDestroy();
    if (EventDispatcher::HasInstance())
        EventDispatcher::Instance().RemoveListener(
            EventID::NewPlayerRandom, EventCallback(this, &ItemShopCharacter::OnNewPlayerRandom));
}

}  // namespace leverleap
