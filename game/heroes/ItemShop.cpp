/*
 * Arms one hero card from its record and keeps its look in step with the player's ownership.
 * Init() stores the record first, because the ownership test, the skin and the calendar day all
 * read the hero id from it. An owned hero then gets the owned look with no buy action, while
 * another is armed by its buy type through the virtual InitBuy methods. A gem purchase ends in
 * OnBuySuccess(), empty in this class, where a derived card does the granting. Ownership, gem
 * balance and the day's count of bought heroes live in GameDataController, so every decision reads
 * them afresh.
 */
#include "game/heroes/ItemShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Required.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/language/LocalizedText.h"
#include "game/profile/GameDataController.h"
#include "game/services/LogEventFireBase.h"

namespace leverleap {

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
// Switches the component's whole game object, not just the component; a reference that was never
// set is skipped.
template <class T>
void ShowComponent(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().SetActive(shown);
}

// Button pictures by name: the colour the face is drawn in.
Color FaceColour(const std::string& picture) {
    if (picture == "btn_gem") return {0.22f, 0.55f, 0.95f, 1};
    if (picture == "btn_video") return {0.3f, 0.78f, 0.38f, 1};
    if (picture == "btn_daily") return {0.98f, 0.62f, 0.18f, 1};
    if (picture == "btn_starter") return {0.62f, 0.62f, 0.66f, 1};
    if (picture == "btn_sealed") return {0.55f, 0.36f, 0.78f, 1};
    // A picture name outside the list still gets a visible face, in neutral grey.
    return {0.5f, 0.5f, 0.55f, 1};
}

}  // namespace

// With no store the hero counts as not owned. A true result therefore also proves that the store
// exists, which Init() relies on when it reads the chosen hero without a check of its own.
bool ItemShop::IsOwned() const {
    GameDataController* store = GameDataController::dataController.get();
    return store && store->GetIsMine(infoPack.id) == 1;
}

std::string ItemShop::CountViewText(int remaining) {
    return Localization::Format("card.videos", {std::to_string(remaining)});
}

void ItemShop::ShowCountView(int remaining) {
    if (Text* count = countView.get())
        LocalizedText::Attach(*count, [remaining] { return CountViewText(remaining); });
}

// Searches the calendar for the first day whose reward is a hero and whose hero id is this card's.
// A match at index 2 gives day 3; the added 1 also keeps a match on the first day, index 0, apart
// from the 0 that means no day.
int ItemShop::CalendarDay() const {
    const GameDataController* store = GameDataController::dataController.get();
    if (!store) return 0;
    const auto& days = store->dataDailyRewardNew.lstEachDayReward;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i].dailyRewardType == TypeDailyReward::hero &&
            days[i].dailyRewardHero == infoPack.id)
            return static_cast<int>(i) + 1;  // the calendar numbers its days by position
    return 0;
}

void ItemShop::SetFigureLook(Color look) {
    if (SkeletonGraphic* icon = iconPack.get()) icon->color = look;
}

// Init() may run many times on one card, so the old registration is removed before the new one is
// added; otherwise each run would add another call per event.
void ItemShop::ListenOnce(EventID eventID, const EventCallback& callback) {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(eventID, callback);
    bus.RegisterListener(eventID, callback);
}

void ItemShop::OnSetSkinPlayerHero(const EventPayload&) {
    if (SkeletonGraphic* icon = iconPack.get()) icon->SetSkin("Char" + std::to_string(infoPack.id));
}

// The derived card calls this last, after wiring its set button.
void ItemShop::Init(const PackShop& record) {
    infoPack = record;
    ListenOnce(EventID::SetSkinPlayerHero, EventCallback(this, &ItemShop::OnSetSkinPlayerHero));
    // The figure wears its hero from the start, not only once the heroes button is pressed.
    OnSetSkinPlayerHero({});
    if (Text* name = namePack.get()) {
        // Key and fallback are copied into the lambda, so it does not depend on the caller's
        // record outliving this call.
        const std::string key = "hero." + std::to_string(record.id);
        const std::string fallback = record.namePack;
        LocalizedText::Attach(*name,
                              [key, fallback] { return Localization::OrContent(key, fallback); });
    }

    GameDataController* store = GameDataController::dataController.get();
    const bool owned = IsOwned();
    // The faces that sell nothing still say what they are.
    const int day = CalendarDay();
    if (Text* chip = txtDailyDay.get())
        LocalizedText::Attach(*chip, Tr("card.day", {std::to_string(day)}));
    if (Text* info = txtButtonInfo.get()) {
        const bool daily = record.typeBuy == TypeBuy::daily;
        // Only a daily or sealed hero that is not owned has a caption; in the other cases the text
        // object is hidden, which also clears a caption left by an earlier run.
        const bool says = !owned && (daily || record.typeBuy == TypeBuy::sealed);
        info->gameObject().SetActive(says);
        if (says)
            LocalizedText::Attach(
                *info, daily ? Tr("card.daily_day", {std::to_string(day)}) : Tr("card.sealed"));
    }
    if (owned) {
        ResetSuccessBuy();
        const bool selected = store->GetCharacterChoiced() == record.id;
        ShowComponent(imgSET, !selected);
        ShowComponent(imgUsing, selected);
        // ChoiceCharacter() stores 1 for a hero once chosen, so 0 means the player has not picked
        // him yet. Hero 20 is exempt and gets no new mark here.
        if (store->GetNewCharacter(record.id) == 0 && record.id != 20) ShowComponent(imgNew, true);
    } else {
        ShowComponent(imgSET, false);
        ShowComponent(imgUsing, false);
        if (Image* face = imgBtnBuy.get()) {
            const RectTransform* rect = face->GetComponent<RectTransform>();
            const Vec2 size = rect ? rect->size() : Vec2{1, 1};
            // The corner radius is a quarter of the shorter side: a face of 2 by 0.8 gets 0.2.
            // Without a RectTransform the size falls back to 1 by 1, which gives 0.25.
            face->sprite =
                Sprite::RoundedRectangle(record.imgButtonBuy, size, std::min(size.x, size.y) / 4);
            face->color = FaceColour(record.imgButtonBuy);
        }
        SetFigureLook(mater);
    }

    // Cleared for owned heroes too, and before the return below, so a card re-armed after its hero
    // was granted elsewhere keeps no buy action, and a card still for sale does not buy twice on
    // one click.
    for (const Ref<Button>* button : {&btnBuyDiamond, &btnBuyVideo, &btnStarter})
        if (Button* b = button->get()) b->onClick.RemoveAllListeners();
    if (owned) return;

    switch (record.typeBuy) {
        case TypeBuy::openRandom:
        case TypeBuy::diamond:
            InitBuyGem();
            break;
        case TypeBuy::ads:
            InitBuyAds();
            break;
        case TypeBuy::daily:
            InitBuyDaily();
            break;
        // The remaining types, such as starter and sealed, get no buy action.
        default:
            break;
    }
}

// Called by Init() for a hero already owned and by OnBuySuccess() right after a purchase, so both
// routes end in the same look.
void ItemShop::ResetSuccessBuy() {
    switch (infoPack.typeBuy) {
        case TypeBuy::ads:
            if (Button* b = btnBuyVideo.get()) {
                b->interactable = false;
                b->gameObject().SetActive(false);
            }
            break;
        case TypeBuy::starter:
            if (Button* b = btnStarter.get()) {
                b->gameObject().SetActive(true);
                b->interactable = false;
            }
            break;
        case TypeBuy::daily:
            Show(infoDaily, true);
            break;
        case TypeBuy::openRandom:
        case TypeBuy::diamond:
            ShowComponent(btnBuyDiamond, true);
            break;
        default:
            break;
    }
    // An owned hero is never shown for sale: its price and video groups go.
    Show(infoDiamond, false);
    Show(infoVideo, false);
    SetFigureLook(materWhite);
}

void ItemShop::InitBuyDaily() {
    Show(infoDaily, true);
    SetFigureLook(mater);
}

void ItemShop::InitBuyGem() {
    Show(infoVideo, false);
    Show(infoDiamond, true);
    if (Text* price = txtPrice.get())
        LocalizedText::Attach(*price, Tr("card.price", {std::to_string(infoPack.price)}));
    if (Button* b = btnBuyDiamond.get()) {
        // The lambda holds a Ref and tests it at click time, so a click that comes after the card
        // is gone does nothing.
        Ref<ItemShop> self = this;
        b->onClick.AddListener([self] {
            if (self) self->OnBuyByDiamond();
        });
    }
}

void ItemShop::InitBuyAds() {
    Show(infoDiamond, false);
    Show(infoVideo, true);
    if (Button* b = btnBuyVideo.get()) {
        Ref<ItemShop> self = this;
        b->onClick.AddListener([self] {
            if (self) self->OnBuyByAds();
        });
    }
}

// The checks run in a fixed order: owned, day limit, then balance, so a player at the limit sees
// that message even when gems are short too. With a limit of 3, the purchase is refused once the
// count is 3. A balance equal to the price is enough: 500 gems for a price of 500 leaves 0.
void ItemShop::OnBuyByDiamond() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    HeroesScreenController* screen = Required<HeroesScreenController>(*this);
    if (IsOwned()) {
        // A card that was won or granted meanwhile must never charge for its hero again.
        Log::Debug("hero " + std::to_string(infoPack.id) + " is owned already; nothing is charged");
        return;
    }
    if (store->GetCountCharacterBuy() >= dataViewReward.maxcharacterBuyOnDay) {
        if (screen) screen->ShowFailCantBuy();
        return;
    }
    if (store->GetDiamond() < infoPack.price) {
        if (screen) screen->ShowMessageNotEnoughGem();
        return;
    }
    // The price is taken before the grant, and the balance text is refreshed only after the new
    // balance is stored.
    store->SetGem(store->GetDiamond() - infoPack.price);
    if (screen) screen->ShowTextGem();
    OnBuySuccess();
}

// The count of watched videos is left as it was, so a failed video costs no progress; only the log
// entry is written, with false for the outcome.
void ItemShop::OnWatchVideoFail() {
    LogEventFireBase::LogWatchRewardAds("watchByCharacter", infoPack.price, false);
}

void ItemShop::OnDestroy() {
    // During teardown the dispatcher may already be gone, and then there is nothing to unregister
    // from.
    if (!EventDispatcher::HasInstance()) return;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventID::SetSkinPlayerHero,
                       EventCallback(this, &ItemShop::OnSetSkinPlayerHero));
}

}  // namespace leverleap
