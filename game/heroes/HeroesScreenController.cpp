/*
 * Runs the heroes panel: it sells a random hero for gems, plays the reveal, pays gems for watched
 * videos and fades messages in and out. The balance lives in GameDataController; payments go there
 * first and the counters are then refreshed from it. A box purchase stores the won position in
 * rand, which the delayed reveal and the closing step both read, so rand must stay unchanged until
 * the reveal is claimed. Closing puts the hero figure back at its start and slides the belt until
 * the won card stands under the spotlight. References to scene objects and hooks may be empty, and
 * the step that needs one is then skipped.
 */
#include "game/heroes/HeroesScreenController.h"
#include "game/core/Required.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/effects/CoinFly.h"
#include "game/heroes/ConveyorController.h"
#include "game/heroes/ItemShop.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"
#include "game/language/LocalizedText.h"
#include "game/profile/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/services/UserProperties.h"
#include "game/services/VideoRewards.h"

namespace leverleap {

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

std::string Point(Vec2 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Returns nullptr both when there is no MainController and when it has no broker, so callers test
// one pointer.
VideoRewards* Broker() {
    MainController* holder = MainController::instance.get();
    VideoRewards* ads = holder ? holder->adsController.get() : nullptr;
    if (!ads) Log::Warning("no rewarded-video broker: the video is not shown");
    return ads;
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------

void HeroesScreenController::Awake() {
    // The first controller to wake keeps the instance; a later one leaves it alone, and OnDestroy
    // clears it only for its owner.
    if (!instance) instance = this;
    ShowTextGem();
    if (ScrollRect* strip = scrollView.get()) strip->SetHorizontalNormalizedPosition(0);
    if (Button* claim = btnClaim.get()) {
        // The click handler holds a Ref rather than this, so a click that arrives after the
        // controller is gone does nothing.
        Ref<HeroesScreenController> self = this;
        claim->onClick.AddListener([self] {
            if (self) self->CloseCongratulationRandom();
        });
    }
}

void HeroesScreenController::Update() {
    // The balance follows the store: gems a panel pays over this screen (the calendar) show
    // on the counter they fly to.
    ShowTextGem();
    // Escape is ignored during the reveal. The claim button is then the way out, and its handler
    // cancels the timer and resets the hero figure.
    const bool revealing = panelRandomSuccess && panelRandomSuccess->activeSelf();
    if (Input::GetKeyDown(KeyCode::Escape) && !revealing) BackButtonClick();
}

void HeroesScreenController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Takes a zero-based position, not a hero number. A position outside the strip, a missing strip or
// an emptied slot all give nullptr, so every caller has to test the result.
ItemShop* HeroesScreenController::Card(int position) const {
    ShopMainHomeController* shop = shopMainHomeController.get();
    if (!shop || position < 0 || position >= static_cast<int>(shop->lstItemShop.size()))
        return nullptr;
    return shop->lstItemShop[static_cast<size_t>(position)].get();
}

// --- the random box ------------------------------------------------------------------------

void HeroesScreenController::OpenRandomButtonClick() {
    LogEventFireBase::LogButtonClick("OpenRandom", "ScreenCharacter");
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    int gems = store->GetDiamond();
    const auto& records = infoPack.dataShop.lstPackShop;
    // Holds zero-based positions of random-box heroes not yet owned, while the store counts heroes
    // from 1. With three such records and hero 2 owned, the list is {0, 2}.
    std::vector<int> candidates;
    for (size_t p = 0; p < records.size(); ++p)
        if (records[p].typeBuy == TypeBuy::openRandom &&
            store->GetIsMine(static_cast<int>(p) + 1) != 1)
            candidates.push_back(static_cast<int>(p));
    // Captures gems by reference, so the last call in this method writes the balance after the
    // price has been taken off.
    auto showBalance = [&] {
        if (Text* text = diamondText.get()) text->text = std::to_string(gems);
    };
    // Tested before the price, so a player who owns every box hero is told so and is never
    // charged.
    if (candidates.empty()) {
        ShowMessageNotRandom();
        showBalance();
        return;
    }
    // A balance equal to the price is enough: with a price of 100, 99 gems stop here and 100 gems
    // open the box and leave 0.
    if (gems < dataViewReward.gemRandom) {
        if (store->GetCountViewButtonReward() < dataViewReward.maxViewRewardButtonOnDay) {
            ShowMessageNotEnoughGem();
        } else {
            // The day's gem videos are spent: the player is still told why the box stays
            // shut, only not sent to a video.
            Log::Debug("You can not video");
            if (Image* message = notEnoughMoney.get()) FadeOutMessage(*message);
        }
        showBalance();
        return;
    }
    gems -= dataViewReward.gemRandom;
    // The draw is an index into candidates, which cannot be empty here. From {0, 2}, a draw of 1
    // sets rand to 2, which is hero 3 in the store.
    rand = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    const int hero = rand + 1;
    // Ownership and the new balance are stored before any display step, because ShowTextGem reads
    // the balance back from the store and the card is rebuilt from the stored state.
    store->SetIsMine(hero, 1);
    store->SetGem(gems);
    ShowTextGem();
    ShowCongratulationRandom();
    if (showHomeDiamond) showHomeDiamond(gems);
    UpdateOnSuccesText(rand);
    LogEventFireBase::LogOpenCharacter(hero, records[static_cast<size_t>(rand)].price);
    store->SetCollectedCharacter(1);
    store->SetDailyQuestHeroValue(1);
    EventDispatcherExtension::PostEvent(*this, EventID::NewPlayerRandom, hero);
    EventDispatcherExtension::PostEvent(*this, EventID::NotiHeroes, hero);
    showBalance();
}

void HeroesScreenController::UpdateOnSuccesText(int position) {
    ItemShop* card = Card(position);
    if (!card) return;
    if (SkeletonGraphic* figure = card->iconPack.get()) figure->color = materHero;
    if (GameObject* gems = card->infoDiamond.get()) gems->SetActive(false);
    if (Image* used = card->imgUsing.get()) used->gameObject().SetActive(false);
    if (Image* set = card->imgSET.get()) set->gameObject().SetActive(true);
    if (Image* fresh = card->imgNew.get()) fresh->gameObject().SetActive(true);
    // The won hero is owned now: the card loses its buy actions and gets its set button,
    // so that a tap on it can never charge for the hero again.
    const PackShop record = card->infoPack;
    // Init receives a copy, so its argument stays intact even if the card's own infoPack is
    // overwritten while it runs.
    card->Init(record);
}

void HeroesScreenController::ShowCongratulationRandom() {
    Show(panelRandomSuccess, true);
    Show(panelGift, true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowOpenBox();
    if (SkeletonGraphic* box = Required(*this, giftBox, "gift box"))
        box->SetAnimation(0, "gift_box5", false);
    // Cancels a reveal still waiting, so that one timer at most is pending; the new one fires
    // after 2 seconds.
    StopRoutine(m_reveal);
    m_reveal = StartRoutine(Helper::StartAction([this] { RevealWonHero(); }, 2));
}

void HeroesScreenController::RevealWonHero() {
    // The routine has fired, so the handle is cleared and a later claim does not try to stop it.
    m_reveal = 0;
    Log::Debug("posStart " + Point(posStart));
    Show(panelGift, false);
    RectTransform* hero = heroRandomAfterGift.get();
    if (hero) hero->gameObject().SetActive(true);
    if (SkeletonGraphic* figure = imgHeroRandom.get())
        figure->SetSkin("Char" + std::to_string(rand + 1));
    if (hero) {
        tween::Kill(hero->transform());
        // The rise of 9 world units is converted to canvas units and added to the current
        // position. The figure must therefore be back at posStart before each reveal, or it would
        // climb 9 units higher every time.
        const float up = 9 * ConveyorController::kUnitsPerWorldUnit;
        Ref<GameObject> glow = effectRandom;
        tween::LocalMoveY(hero->transform(), hero->transform().localPosition().y + up, 1)
            .SetEase(tween::Ease::OutBack)
            .OnComplete([glow] { Show(glow, true); });
    }
    if (const PackShop* record = infoPack.Hero(rand + 1))
        if (Text* name = txtNameHeroRandom.get()) {
            // Key and fallback are copied into the callback, so it does not depend on the record
            // staying in place. A record with id 5 looks up "hero.5" and falls back to its
            // namePack.
            const std::string key = "hero." + std::to_string(record->id);
            const std::string fallback = record->namePack;
            LocalizedText::Attach(
                *name, [key, fallback] { return Localization::OrContent(key, fallback); });
        }
}

void HeroesScreenController::CloseCongratulationRandom() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowBtnClaim();
    LogEventFireBase::LogButtonClick("Claim", "ScreenCharacter");
    // A claim before the box has opened leaves no reveal pending for a later visit.
    StopRoutine(m_reveal);
    m_reveal = 0;
    if (RectTransform* hero = heroRandomAfterGift.get()) {
        // The rise is stopped before the position is set; a tween still running would move the
        // figure away from posStart again.
        tween::Kill(hero->transform());
        hero->SetAnchoredPosition(posStart * ConveyorController::kUnitsPerWorldUnit);
        Log::Debug("posStart " + Point(posStart) + " heroPoss: " +
                   Point(hero->anchoredPosition() * (1 / ConveyorController::kUnitsPerWorldUnit)));
    }
    Show(panelRandomSuccess, false);
    MovePlayerRandom();
}

void HeroesScreenController::MovePlayerRandom() {
    RectTransform* hero = heroRandomAfterGift.get();
    // These resets come before the checks below, so the reveal objects are ready for the next box
    // even when the won card cannot be found.
    if (hero) hero->SetAnchoredPosition(posStart * ConveyorController::kUnitsPerWorldUnit);
    Show(panelGift, false);
    if (hero) hero->gameObject().SetActive(false);
    Show(effectRandom, false);

    ItemShop* won = Card(rand);
    RectTransform* content = scrollContent.get();
    if (!won || !content || !posLight) return;
    // The won hero stands 2 units right of his card's left edge, unless his card is a widened
    // end card: then his own place counts.
    const float heroX = won->iconPack ? ConveyorController::WorldX(won->iconPack->transform())
                                      : ConveyorController::WorldX(won->transform()) + 2;
    const float lightX = ConveyorController::WorldX(posLight->transform());
    const std::string cheer = AnimationName(won->infoPack.nameAnim);
    // Scrolling left over from a drag and any earlier slide are stopped first, since they would
    // move the content against the new tween.
    if (ScrollRect* strip = scrollView.get()) strip->StopMovement();
    tween::Kill(content->transform());
    // Moves the content by the gap between hero and light, with the sign reversed. A hero at world
    // x 5 and a light at 1 give a shift of -4 world units, scaled to canvas units, which brings
    // the hero to 1.
    const float by = -(heroX - lightX) * ConveyorController::kUnitsPerWorldUnit;
    Ref<SkeletonGraphic> figure = won->iconPack;
    tween::LocalMoveX(content->transform(), content->transform().localPosition().x + by, 1.5f)
        .OnComplete([figure, cheer] {
            if (figure) figure->SetAnimation(0, cheer, true);
        });
    ShopMainHomeController* shop = shopMainHomeController.get();
    if (!shop) return;
    // The other heroes go idle at once. The won one is left out because its looping cheer starts
    // when the slide ends, 1.5 seconds later.
    for (const Ref<ItemShop>& ref : shop->lstItemShop) {
        ItemShop* card = ref.get();
        if (card && card != won && card->iconPack) card->iconPack->SetAnimation(0, "idle3", true);
    }
}

// --- gem videos ----------------------------------------------------------------------------

void HeroesScreenController::OnClickVideoReward() {
    LogEventFireBase::LogButtonClick("VideoRewards", "ScreenCharacter");
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int64_t limit = TuloRemoteConfig::GetConfig("daily_reward_limit").LongValue();
    if (limit < store->GetCountViewButtonReward()) {
        ShowFailCantWatchReward();
        return;
    }
    RequestVideo(&HeroesScreenController::SuccesButtonVideo, &HeroesScreenController::FailVideo);
}

// Shared by both video offers, which differ only in the two member functions passed in. Without a
// broker neither of them is called.
void HeroesScreenController::RequestVideo(void (HeroesScreenController::*watched)(),
                                          void (HeroesScreenController::*failed)()) {
    VideoRewards* ads = Broker();
    if (!ads) return;
    // A video can outlast the screen, so the result callbacks go through a Ref and are dropped if
    // the controller no longer exists.
    Ref<HeroesScreenController> self = this;
    ads->ShowVideoReward(
        [self, watched] {
            if (self) (self.get()->*watched)();
        },
        [self, failed] {
            if (self) (self.get()->*failed)();
        },
        [] { Time::timeScale = 1; }, this);
}

// Adds the gems to the store before refreshing the two counters, which read from it. The paid
// amount is returned so that callers report exactly what was given.
int HeroesScreenController::PayVideoGems(GameDataController& store) {
    const int reward = dataViewReward.gemReward;
    store.AddGems(reward);
    store.SetWatchAdsGem(reward);
    ShowTextGem();
    if (showHomeDiamond) showHomeDiamond(store.GetDiamond());
    ShowVideoReward(reward);
    return reward;
}

void HeroesScreenController::ShowVideoReward(int gems) {
    GameObject* popup = panelVideoReward.get();
    if (!popup) return;
    if (Text* amount = txtVideoReward.get())
        LocalizedText::Attach(*amount, Tr("heroes.paid", {std::to_string(gems)}));
    popup->SetActive(true);
    // Restarting the timer gives each payment its full 2 seconds: paid at 0 s and again at 1.5 s,
    // the popup closes at 3.5 s, not at 2 s.
    StopRoutine(m_videoRewardHide);
    m_videoRewardHide = StartRoutine(Helper::StartAction([this] { HideVideoReward(); }, 2));
}

void HeroesScreenController::HideVideoReward() {
    Show(panelVideoReward, false);
}

void HeroesScreenController::SuccesButtonVideo() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int reward = PayVideoGems(*store);
    // This count is what OpenRandomButtonClick and OnClickVideoReward compare with their daily
    // limits.
    store->SetCountViewButtonReward(store->GetCountViewButtonReward() + 1);
    UserProperties::SetWatchAdsGem();
    gemAds += reward;
    // The event carries the gems this video gave, as every "watchGem" report does.
    LogEventFireBase::LogWatchRewardAds("watchGem", reward, true);
    // CoinFly is looked up when the 0.1 second delay ends, not when it starts, so an instance that
    // has gone by then is simply skipped.
    StartRoutine(Helper::StartAction(
        [] {
            if (CoinFly* fly = CoinFly::instance.get()) fly->ClaimClick();
        },
        0.1f));
}

void HeroesScreenController::FailVideo() {
    LogEventFireBase::LogWatchRewardAds("watchGem", dataViewReward.gemReward, false);
}

void HeroesScreenController::OnClickYesSuggestReward() {
    RequestVideo(&HeroesScreenController::SuccesVideoBuyCharacter,
                 &HeroesScreenController::FailVideoBuyCharacter);
}

// Pays like SuccesButtonVideo but leaves the daily count and gemAds unchanged and starts no coin
// flight.
void HeroesScreenController::SuccesVideoBuyCharacter() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    const int reward = PayVideoGems(*store);
    UserProperties::SetWatchAdsGem();
    LogEventFireBase::LogWatchRewardAds("watchGem", reward, true);
}

void HeroesScreenController::FailVideoBuyCharacter() {
    Log::Debug("Watch Fail");
}

// --- messages ------------------------------------------------------------------------------

void HeroesScreenController::CloseMessageNotEnoughGem() {
    Show(suggestWatchAdsPanel, false);
}

// Called every frame by Update, so whatever else is written to this label lasts only until the
// next refresh from the store.
void HeroesScreenController::ShowTextGem() {
    GameDataController* store = GameDataController::dataController.get();
    if (Text* text = diamondText.get(); text && store)
        text->text = std::to_string(store->GetDiamond());
}

void HeroesScreenController::ShowMessageNotEnoughGem() {
    if (GameObject* button = watchAdsController.get(); button && shakeWatchVideo)
        StartRoutine(shakeWatchVideo(*button));
    if (Image* message = notEnoughMoney.get()) FadeOutMessage(*message);
}

void HeroesScreenController::ShowMessageNotRandom() {
    if (Image* message = txtNotRandom.get()) FadeOutMessage(*message);
}

void HeroesScreenController::FadeOutMessage(Image& message) {
    // The message fades from opaque white to clear in 3 s and is hidden then. What it shows
    // (its panel and caption) keeps its own colours, readable, for two seconds of that and
    // fades over the last one.
    std::vector<Graphic*> parts = message.gameObject().GetComponentsInChildren<Graphic>(true);
    // Every part's tween is stopped first, the message's own included, because an older fade left
    // running would hide the message before the new 3 seconds are over.
    for (Graphic* part : parts) {
        tween::Kill(*part);
        if (part == &message) continue;
        // The colour is saved only the first time a part is seen; later calls get the saved one
        // back. A caption at alpha 1 that is caught at 0.4 by a second call thus returns to 1
        // instead of keeping 0.4 as its base.
        auto [base, fresh] = m_messageColours.try_emplace(part, part->color);
        part->color = base->second;
    }
    message.color = Color::white();
    message.gameObject().SetActive(true);
    Ref<GameObject> shown = message.gameObject();
    tween::Fade(message, message.color, 0, 3).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
    // A 2 second delay plus a 1 second fade ends at 3 seconds, together with the message's own
    // fade.
    for (Graphic* part : parts)
        if (part != &message) tween::Fade(*part, part->color, 0, 1).SetDelay(2);
}

// Both captions sit on one panel, so showing one always hides the other; otherwise the caption of
// the previous failure would still be visible.
void HeroesScreenController::ShowFailChild(const Ref<GameObject>& shown,
                                           const Ref<GameObject>& hidden) {
    ShowPanelFail();
    if (!panleMassageFail) return;
    if (GameObject* caption = Required(*this, shown, "fail caption")) caption->SetActive(true);
    if (GameObject* caption = Required(*this, hidden, "fail caption")) caption->SetActive(false);
}

void HeroesScreenController::ShowFailCantBuy() {
    ShowFailChild(noMoreHeroes, noMoreVideos);
}

void HeroesScreenController::ShowFailCantWatchReward() {
    ShowFailChild(noMoreVideos, noMoreHeroes);
}

void HeroesScreenController::ShowPanelFail() {
    Show(panleMassageFail, true);
}

void HeroesScreenController::ClosePanelFail() {
    Show(panleMassageFail, false);
}

void HeroesScreenController::BackButtonClick() {
    LogEventFireBase::LogButtonClick("Back", "ScreenCharacter");
    if (closeHomePopup) closeHomePopup();
    Show(panleShop, false);
    GameDataController* store = GameDataController::dataController.get();
    // The home counter is brought up to date on leaving, since gems may have been spent or earned
    // here.
    if (showHomeDiamond && store) showHomeDiamond(store->GetDiamond());
}

}  // namespace leverleap
