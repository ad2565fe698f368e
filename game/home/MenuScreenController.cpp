/*
 * Runs the home screen: it fills the balance, hero, background and sound switch from the profile
 * store, opens and closes the panels, and leads into the game scene. Start registers the screen as
 * the shared instance, through which the store's pop-up callbacks reach it. Update refreshes the
 * balance, handles the back key, gives pressed buttons a click sound and checks whether the rate
 * box is due. The flag isShowPopupPanel is shared by the panel methods and keeps the back key from
 * offering to leave while a pop-up is up. The store, audio manager and scene objects are tested
 * before use, so a partly built scene still runs.
 */
#include "game/home/MenuScreenController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/core/Required.h"
#include "game/home/MainController.h"
#include "game/home/RateBoxController.h"
#include "game/language/LocalizedText.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/FacebookManager.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/services/UserProperties.h"
#include "game/ui/AnimUI.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr const char* kScreen = "MainHome";
constexpr float kTransitionDelay = 1.5f;
constexpr float kLoadDelay = 2.5f;
constexpr float kShopFitDelay = 0.02f;

// These play sounds of their own, or none, when pressed.
bool HasOwnSound(const std::string& name) {
    // The match is by object name, so renaming one of these objects in the scene builder gives it
    // the common click sound on top of its own.
    return name == "StartButton" || name == "level" || name == "btnClaim" ||
           name == "btnVideoOffline";
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

GameDataController* Store() {
    return GameDataController::dataController.get();
}

// A widget's width on its horizontal axis, whatever its anchors: with anchors apart the
// width is the anchored span plus the size delta.
void SetWidthWithCurrentAnchors(RectTransform& rect, float width) {
    float span = 0;
    if (Transform* parent = rect.transform().parent())
        if (auto* parentRect = parent->gameObject().GetComponent<RectTransform>())
            span = parentRect->size().x * (rect.anchorMax.x - rect.anchorMin.x);
    // With a parent 1000 wide and anchors at 0 and 1 the span is 1000, so a width of 200 needs a
    // size delta of -800. With both anchors at one point the span is 0 and the delta is the width
    // itself.
    rect.sizeDelta.x = width - span;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------

void MenuScreenController::Awake() {
    // The store's start-up pop-ups land on whichever home screen is live when they fire.
    GameDataController::offlineRewardButtonClick = [] {
        // The lambda captures nothing and looks the screen up when it fires, so it stays valid
        // after this screen is destroyed. The instance is set in Start, not here: a pop-up that
        // fires while no screen is registered is dropped.
        if (MenuScreenController* screen = instance.get()) screen->OfflineRewardButtonClick();
    };
    GameDataController::dailyRewardButtonClick = [] {
        if (MenuScreenController* screen = instance.get()) screen->DailyRewardButtonClick();
    };
}

void MenuScreenController::OnDestroy() {
    // Clears the shared pointer just when it is this screen, so the end of an unregistered screen
    // does not cut off the one in use.
    if (instance == this) instance = nullptr;
}

void MenuScreenController::Start() {
    if (!instance) instance = this;
    GameDataController* store = Store();
    if (diamondText && store) diamondText->text = std::to_string(store->GetDiamond());
    if (playerStart && store)
        playerStart->SetSkin("Char" + std::to_string(store->GetCharacterChoiced()));
    LoadBackGround();
    // The stored audio value is inverted: 0 means sound on and anything else means off. The two
    // buttons get opposite states, so exactly one face of the switch shows.
    const bool soundOff = store && store->GetAudio() != 0;
    if (Button* on = Onsound.get()) on->gameObject().SetActive(!soundOff);
    if (Button* off = Offsound.get()) off->gameObject().SetActive(soundOff);
}

void MenuScreenController::Update() {
    GameDataController* store = Store();
    if (diamondText && store) diamondText->text = std::to_string(store->GetDiamond());
    // The back key closes the settings' panels and the ranking as their close buttons do; with
    // none of them open it asks whether to leave, unless another pop-up is up.
    if (Input::GetKeyDown(KeyCode::Escape) && !CloseTopPanelOnBack() && !isShowPopupPanel) {
        // Reached when the press closed no panel. The order of the tests matters:
        // CloseTopPanelOnBack has side effects and must run on an Escape press alone, and its true
        // result uses the press up, so one press never closes a panel and also asks whether to
        // leave.
        isShowPopupPanel = true;
        SetShown(exitPanel, true);
    }
    // The sound is added on demand, when a selected object is pressed, so buttons built anywhere
    // in the scene get it without registering.
    if (Input::GetMouseButtonDown(0))
        if (GameObject* selected = EventSystem::currentSelected.get())
            if (!HasOwnSound(selected->name)) AddClickSound(*selected);
    ShowRateBox();
}

void MenuScreenController::AddClickSound(GameObject& selected) {
    Log::Debug("naem " + selected.name);
    Button* button = selected.GetComponent<Button>();
    if (!button) return;
    // One sound listener per button: pressing a button again must not make its next click
    // play the sound twice.
    std::erase_if(m_clickSounded, [](const Ref<Button>& b) { return !b; });
    if (std::any_of(m_clickSounded.begin(), m_clickSounded.end(),
                    [button](const Ref<Button>& b) { return b.get() == button; }))
        return;
    m_clickSounded.emplace_back(button);
    // The audio manager is looked up at each click, so the listener holds no pointer that could go
    // stale.
    button->onClick.AddListener([] {
        if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectButton();
    });
}

void MenuScreenController::OnApplicationPause(bool pause) {
    if (!pause) return;
    GameDataController* store = Store();
    if (store) store->SetIsRevived(false);
    // The counters live in the store; a home scene built without their component still
    // reports them.
    DataPrefebLogEnvent unplaced;
    DataPrefebLogEnvent& counters =
        DataPrefebLogEnvent::instance ? *DataPrefebLogEnvent::instance : unplaced;
    // Both counters are read before they are set to zero below. Each report thus covers what
    // happened since the last pause, and pausing twice in a row reports zeros the second time.
    const int die = counters.GetDieSession();
    const int revive = counters.GetReviveSession();
    LogEventFireBase::LogQuitGameSession(die, revive);
    Log::Debug("die Sesion2" + std::to_string(die) + " revive Sesion2" + std::to_string(revive));
    counters.SetDieSession(0);
    counters.SetReviveSession(0);
    if (store) store->RestartOfflineClock();
}

// --- background --------------------------------------------------------------------------

int MenuScreenController::BackgroundGroup(int bgId) {
    // Ids up to 6, zero and below included, belong to the first group.
    if (bgId < 7) return 0;
    // Ids count from 1, so a multiple of six is the last of its group, not the first of the next:
    // 7 gives 1 - 0 = 1, 12 gives 2 - 1 = 1, 13 gives 2.
    return bgId / 6 - (bgId % 6 == 0 ? 1 : 0);
}

void MenuScreenController::LoadBackGround() {
    GameDataController* store = Store();
    const int bgId = store ? store->GetIdBg() : 1;
    const MainController* main = Required<MainController>(*this);
    const DataLevel limits = main ? main->data : DataLevel::Unread();
    const int maxIdBg = limits.maxIdBg;
    // A diagnostic, not a failure: written as information so that real errors stand out.
    Log::Debug("bgId " + std::to_string(bgId) + "maxIdBg " + std::to_string(maxIdBg));
    // Bounds the content did not give leave the stored counter as it is.
    if (bgId >= maxIdBg && limits.fromContent) GameDataController::SetIdBg(0);
    // Uses the id read at the top, not the counter that may just have been reset: this visit still
    // shows the picture of the old id, and the reset takes effect at the next load.
    int group = BackgroundGroup(bgId);
    // Levels won in one visit push the counter past the last picture: the last one stays.
    if (!spritesBG.empty()) group = std::min(group, static_cast<int>(spritesBG.size()) - 1);
    id = group;
    if (Image* image = posBG.get(); image && !spritesBG.empty())
        image->sprite = spritesBG[static_cast<size_t>(group)];
}

// --- rate box ----------------------------------------------------------------------------

void MenuScreenController::ShowRateBox() {
    // Called every frame, so the cheapest test comes first. A rate flag of 1 is a request that
    // stays pending while the later tests fail; showing the box sets it to 0.
    if (GameDataController::GetRate() != 1) return;
    // The tuning value is 64-bit; the rule works on its low 32 bits.
    const auto perLevel =
        static_cast<int32_t>(TuloRemoteConfig::GetConfig("rate_dialog_show_per_level").LongValue());
    GameDataController* store = Store();
    if (!store || store->GetRateBoxNeverShow() != 0) return;
    // -1 means never: there is no level that is a multiple of 0.
    const int64_t every = int64_t{perLevel} + 1;
    // The tuning value is the number of levels between two showings: 4 gives 5, so levels 5, 10
    // and 15 qualify, and 0 gives 1, which fits any level. The sum is made in 64 bits because the
    // largest 32-bit value plus one would overflow.
    if (every == 0 || store->GetLevel() % every != 0) return;
    if (store->GetRateBoxIsShow()) return;
    SetShown(panelRatebox, true);
    store->SetRateBoxIsShow(true);
    GameDataController::SetRate(0);
}

// --- leaving for a level -----------------------------------------------------------------

void MenuScreenController::LoadScene() {
    // The animations start at once, while the transition and the load follow as two independent
    // delayed routines. The first may find the screen gone and then does nothing; the second needs
    // nothing from the screen.
    if (Animator* logo = logoMoveAnimator.get()) logo->SetTrigger("Start");
    if (Animator* shadow = shadowBottomMoveAnimator.get()) shadow->SetTrigger("Start");
    if (SkeletonGraphic* hero = playerStart.get()) hero->SetAnimation(0, "jump_main", false);
    Ref<MenuScreenController> self = this;
    StartRoutine(Helper::StartAction(
        [self] {
            if (!self) return;
            if (AudioManager* audio = AudioManager::instance.get())
                audio->ShowEffectTransitionMenu();
            if (Animator* transition = self->sceneTransitionAnimator.get())
                transition->SetTrigger("Close");
        },
        kTransitionDelay));
    StartRoutine(
        Helper::StartAction([] { SceneManager::LoadScene("GamePlayScreen"); }, kLoadDelay));
}

void MenuScreenController::TapToPlayButtonClick() {
    // The load is delayed, so the sound and the log calls below still run in this scene. Without a
    // store, level 1 and hero 20 are reported.
    LoadScene();
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectButtonTabPlay();
    GameDataController* store = Store();
    const int level = store ? store->GetLevel() : 1;
    const int hero = store ? store->GetCharacterChoiced() : 20;
    LogEventFireBase::LogStartPlaying(hero);
    LogEventFireBase::LogStartLevel(level, hero);
    LogEventFireBase::LogButtonClick("Tab To Play", kScreen);
    UserProperties::SetLevelNow(level);
}

// --- panels ------------------------------------------------------------------------------

void MenuScreenController::HeroesButtonlick() {
    LogEventFireBase::LogButtonClick("Characters", kScreen);
    isShowPopupPanel = true;
    SetShown(panleShop, true);
    EventDispatcherExtension::PostEvent(*this, EventID::SetSkinPlayerHero);
    Ref<MenuScreenController> self = this;
    StartRoutine(Helper::StartAction(
        [self] {
            if (self && self->shopStrip) FitShopStripEnds(*self->shopStrip);
        },
        kShopFitDelay));
}

void MenuScreenController::FitShopStripEnds(Transform& strip) {
    // Only the two end cards are resized, and the first is also moved. With a single card, first
    // and last are the same object, and it simply gets the same width twice.
    const std::vector<Transform*>& cards = strip.children();
    if (cards.empty()) return;
    if (auto* first = cards.front()->gameObject().GetComponent<RectTransform>()) {
        SetWidthWithCurrentAnchors(*first, MenuScreenController::kShopEndWidth);
        first->SetAnchoredPosition(MenuScreenController::kShopFirstPosition);
    }
    if (auto* last = cards.back()->gameObject().GetComponent<RectTransform>())
        SetWidthWithCurrentAnchors(*last, MenuScreenController::kShopEndWidth);
}

void MenuScreenController::QuestButtonClick() {
    LogEventFireBase::LogButtonClick("Quest", kScreen);
    isShowPopupPanel = true;
    SetShown(dailyQuestPanel, true);
}

void MenuScreenController::DailyRewardButtonClick() {
    isShowPopupPanel = true;
    // The daily reward gives way to the offline one: checkShow is set once an offline reward has
    // been shown, and then this start-up pop-up stays away.
    if (!checkShow && SettingsStore::GetFloat(keys::claim_daily) == 0)
        SetShown(dailyRewardPanel, true);
}

void MenuScreenController::DailyButtonShop() {
    // Opened on request, so neither the claim nor checkShow is tested, unlike in
    // DailyRewardButtonClick.
    SetShown(dailyRewardPanel, true);
}

void MenuScreenController::OfflineRewardButtonClick() {
    GameDataController* store = Store();
    if (!store || store->GetOfflineRewardReward() <= 0) {
        Log::Debug("offline");
        // A negative amount is brought back to 0 here, so it cannot eat into a later reward.
        if (store) store->SetOfflineRewardReward(0);
        SetShown(offlineRewardPanel, false);
        return;
    }
    // The mark goes on the registered screen, which is the one the store's daily pop-up callback
    // will reach.
    if (MenuScreenController* live = instance.get()) live->checkShow = true;
    isShowPopupPanel = true;
    SetShown(offlineRewardPanel, true);
}

void MenuScreenController::OfflineGemsButtonClick() {
    GameDataController* store = Store();
    // Read before the call below, which may act on the stored amount; the answer decides between
    // the reward panel and the one that says nothing has been earned.
    const bool pending = store && store->GetOfflineRewardReward() > 0;
    OfflineRewardButtonClick();
    if (pending) return;
    // Hands over the function rather than a finished string, so the line can be composed again
    // when it is needed.
    if (Text* next = txtOfflineNext.get()) LocalizedText::Attach(*next, &NextOfflineGemText);
    isShowPopupPanel = true;
    SetShown(panelOfflineNothing, true);
}

void MenuScreenController::CloseOfflineNothing() {
    isShowPopupPanel = false;
    SetShown(panelOfflineNothing, false);
}

std::string MenuScreenController::NextOfflineGemText() {
    GameDataController* store = Store();
    const int64_t seconds = store ? store->offlineRewardBlockTimeSecs : 0;
    const int gems = store ? store->diamondPerBlock : 0;
    // A block length or a gem count of zero or less means there is no next gem to announce, so the
    // line says that the reward is off.
    if (seconds <= 0 || gems <= 0) return Localization::Get("offline.off");
    std::string span;
    // The span is the length of a whole reward block, not the time left in it. 45 shows as 45
    // seconds and 7200 as 2 hours; 5400 is no whole hour and shows as 90 minutes. Minutes round
    // up, so 90 seconds become (90 + 59) / 60 = 2.
    if (seconds < 60)
        span = Localization::Format("time.seconds", {std::to_string(seconds)});
    else if (seconds % 3600 == 0)
        span = Localization::Format("time.hours", {std::to_string(seconds / 3600)});
    else
        span = Localization::Format("time.minutes", {std::to_string((seconds + 59) / 60)});
    return Localization::Format("offline.next", {std::to_string(gems), span});
}

void MenuScreenController::OnSound() {
    LogEventFireBase::LogButtonClick("OnSound", kScreen);
    // The stored flag is what the next visit's Start reads; the music and the two buttons are
    // changed here as well so that the switch takes effect at once.
    if (GameDataController* store = Store()) store->SetAudio(0);
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowBGAudio();
    if (Button* on = Onsound.get()) on->gameObject().SetActive(true);
    if (Button* off = Offsound.get()) off->gameObject().SetActive(false);
}

void MenuScreenController::OffSound() {
    LogEventFireBase::LogButtonClick("OffSound", kScreen);
    if (GameDataController* store = Store()) store->SetAudio(1);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PauseBGAudio();
    if (Button* on = Onsound.get()) on->gameObject().SetActive(false);
    if (Button* off = Offsound.get()) off->gameObject().SetActive(true);
}

void MenuScreenController::ShowSetting() {
    isShowPopupPanel = true;
    SetShown(panelSetting, true);
}

void MenuScreenController::CloseSetting() {
    SetShown(panelSetting, false);
    // The settings were the pop-up that was open: the back key may offer to leave again.
    isShowPopupPanel = false;
}

bool MenuScreenController::CloseTopPanelOnBack() {
    // Closes at most one panel per press, from the top down. The language list is tested before
    // the settings it was opened from, so the first press returns to the settings and the second
    // closes them. The exit panel is not listed, because it has its own controller.
    auto shown = [](const Ref<GameObject>& panel) { return panel && panel->activeSelf(); };
    // The rate box stands over everything else the home screen opens: it goes first, as its
    // later button (or, once rated, its thank-you's button) would close it.
    if (shown(panelRatebox)) {
        if (auto* rate = panelRatebox->GetComponent<RateBoxController>()) {
            if (rate->thankPanel && rate->thankPanel->activeSelf())
                rate->HidePopupClick();
            else
                rate->LaterClick();
        } else {
            SetShown(panelRatebox, false);
        }
    } else if (shown(panelScrollLanguage)) {
        CloseScrollLanguage();
    } else if (shown(panelSetting)) {
        CloseSetting();
    } else if (shown(panelRanking)) {
        CloseRanking();
    } else if (shown(panelOfflineNothing)) {
        CloseOfflineNothing();
    } else {
        return false;
    }
    return true;
}

void MenuScreenController::ShowScrollLanguage() {
    SetShown(panelScrollLanguage, true);
}

void MenuScreenController::CloseScrollLanguage() {
    // The pop-up flag stays as it is, since the settings are still open behind the list.
    SetShown(panelScrollLanguage, false);
}

void MenuScreenController::SetTextLanguageChoiced(const std::string& value) {
    if (Text* text = txtLanguage.get()) text->text = value;
    CloseScrollLanguage();
}

void MenuScreenController::ShowRanking() {
    LogEventFireBase::LogButtonClick("Ranking", kScreen);
    GameObject* panel = panelRanking.get();
    if (!panel) return;
    // The ranking as the social network sees it now.
    if (FacebookManager* social = facebookManager.get()) social->GetFriendsPlayingThisGame();
    // The scale is set to zero on each opening, before the panel is activated, so it does not
    // flash at full size left over from the last time. Without an AnimUI the scale must be put
    // back to 1 below, or the panel would be active but too small to see.
    panel->transform().SetLocalScale({0, 0, 1});
    panel->SetActive(true);
    // The panel's pop-up: it grows to full size in half a second.
    if (AnimUI* anim = Required<AnimUI>(*this))
        anim->OpenPanel(panel->transform());
    else
        panel->transform().SetLocalScale({1, 1, 1});
}

void MenuScreenController::CloseRanking() {
    SetShown(panelRanking, false);
}

void MenuScreenController::ShowDiamond(int value) {
    // With a store present the next Update writes the stored balance over this value, so it lasts
    // for the current frame at most.
    if (Text* text = diamondText.get()) text->text = std::to_string(value);
}

}  // namespace leverleap
