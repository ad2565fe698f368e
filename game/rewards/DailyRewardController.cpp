/*
 * Runs the daily-reward calendar: it draws one cell per day from a copy of the stored calendar,
 * pays the day that is claimed and shows a pop-up with the reward. Start builds the cells once,
 * and afterwards data moves in one direction: ReadStore replaces the copies, ApplyMultiplier
 * scales the gems, and the Refresh methods draw them. Since ReadStore brings back unscaled gem
 * amounts, UpdateAll or ApplyMultiplier has to follow it before an amount is shown or paid. A
 * claim, an UpdateDailyReward event and the opening of the panel each take this path again.
 * Payment goes straight to the store, and only the claimed marks are written back from the copies.
 */
#include "game/rewards/DailyRewardController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/effects/CoinFly.h"
#include "game/home/MenuScreenController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/UserProperties.h"

namespace leverleap {

using namespace engine;

namespace {

// The pop-up's timer hides the calendar together with the pop-up, so this is also how long the
// panel stays open after a claim.
constexpr float kPopupSeconds = 2;
constexpr int kHeroDay = static_cast<int>(TypeDailyReward::hero);
const char* const kHeroDayBackground = "UI/DailyReward/Layer 759";

// Returns the fallback for a negative or too large index, so a short or empty list is no error.
// Reads of dailyRewardClaimed that decide whether a day can be claimed pass -1, because the
// default of 0 would make a missing day look claimable.
template <class T>
T At(const std::vector<T>& list, int i, T fallback = T{}) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

// Null stands both for an index outside the list and for a cell part that was not supplied;
// callers test for it or pass it on to ShowObject, which ignores null.
template <class T>
T* Get(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get()
                                                          : nullptr;
}

template <class T>
void ShowObject(T* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
// For a GameObject pointer this plain overload wins over the template above, which needs a
// component with a gameObject().
void ShowObject(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The picture of a hero: the sprite of its name and, when the image carries a figure, the
/// hero's skin on it.
void ShowHero(Image& image, int heroId) {
    image.sprite = DailyRewardController::HeroSprite(heroId);
    image.color = {1, 1, 1, 0.35f};  // a card behind the figure
    if (auto* figure = image.gameObject().GetComponentInChildren<SkeletonGraphic>(true))
        figure->SetSkin("Char" + std::to_string(heroId));
}

// The word for a day's reward in the log, read from the store's content rather than from the
// copies. A kind without a word is given as its number, and a missing store or day as an empty
// string.
std::string TypeName(int position) {
    const GameDataController* store = GameDataController::dataController.get();
    if (!store) return "";
    const auto& days = store->dataDailyRewardNew.lstEachDayReward;
    if (position < 0 || static_cast<size_t>(position) >= days.size()) return "";
    switch (days[static_cast<size_t>(position)].dailyRewardType) {
        case TypeDailyReward::diamond:
            return "diamond";
        case TypeDailyReward::hero:
            return "hero";
    }
    return std::to_string(static_cast<int>(days[static_cast<size_t>(position)].dailyRewardType));
}

}  // namespace

Sprite DailyRewardController::HeroSprite(int heroId) {
    return Sprite::RoundedRectangle("Image/hero/" + std::to_string(heroId), {120, 150}, 18);
}

void DailyRewardController::Awake() {
    if (!instance) instance = this;
}

// Only the registered controller clears the reference, so the end of a second one leaves the first
// reachable.
void DailyRewardController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DailyRewardController::OnEnable() {
    // Registered once per enabling and removed again on disabling, so a calendar that is
    // switched off and on refreshes once per post, not once per past enabling.
    EventDispatcherExtension::RegisterListener(
        *this, EventID::UpdateDailyReward,
        EventCallback(this, &DailyRewardController::OnUpdateDailyReward));
}

// Names the same event, object and method as OnEnable, so the two calls must be changed together.
// Without a dispatcher there is nothing to remove from.
void DailyRewardController::OnDisable() {
    if (EventDispatcher::HasInstance())
        EventDispatcherExtension::RemoveListener(
            *this, EventID::UpdateDailyReward,
            EventCallback(this, &DailyRewardController::OnUpdateDailyReward));
}

void DailyRewardController::OnUpdateDailyReward(const EventPayload&) {
    // Reads rather than writes: nothing stored is replaced by a copy that may be old.
    ReadStore();
    // Needed after every read: it puts the multiplier on the fresh gem amounts before they are
    // drawn.
    UpdateAll();
}

// Replaces all the copies at once, so a change made only in them is lost. The gems arrive
// unscaled, which is why m_multiplied is cleared here. Without a store the copies and the flag
// both stay as they are, and gems already scaled are not scaled again.
void DailyRewardController::ReadStore() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    dayNumber = store->GetDailyRewardMaxDay();
    dailyRewardCurrentDay = store->GetDailyRewardCurrentDay();
    dailyRewardType = store->GetDailyRewardType();
    dailyRewardDiamond = store->GetDailyRewardDiamond();
    dailyRewardHero = store->GetDailyRewardHero();
    dailyRewardClaimed = store->GetDailyRewardClaimed();
    m_multiplied = false;
}

// Scales the gems in place, at most once per copy; the flag keeps repeated UpdateAll calls from
// compounding the factor. A stored factor of 2 gives diamondMultiple 200, and 50 gems become 50 *
// 200 / 100 = 100. The product is formed in 64 bits so that it cannot overflow before the
// division, which drops any fraction: 5 gems at 150 hundredths give 7.
void DailyRewardController::ApplyMultiplier() {
    if (m_multiplied) return;
    GameDataController* store = GameDataController::dataController.get();
    diamondMultiple = (store ? store->GetGemDailyReward() : 1) * 100;
    for (int& gems : dailyRewardDiamond)
        gems = static_cast<int>(static_cast<int64_t>(gems) * diamondMultiple / 100);
    m_multiplied = true;
}

void DailyRewardController::Start() {
    // Without a store no cells are built and m_built stays false, which keeps LateUpdate from
    // refreshing later.
    if (!GameDataController::dataController) return;
    ReadStore();
    for (int i = 0; i < dayNumber; ++i) BuildDay(i);
    // The starting position, kept when SnapToFirstClaimable finds no day to scroll to.
    if (scrollView) scrollView->SetVerticalNormalizedPosition(0);
    if (dailyRewardPopup) {
        if (Transform* t =
                dailyRewardPopup->transform().Find("BackGround/DailyRewardPopupRewardImage"))
            if (Image* image = t->gameObject().GetComponent<Image>()) {
                // ShowHero overwrites the image's sprite and colour on a hero day, so the gem look
                // is saved before a claim can change it.
                m_popupGemSprite = image->sprite;
                m_popupGemColor = image->color;
            }
    }
    UpdateAll();
    m_built = true;
    // A current day that is already claimed closes the panel at once. This comes before
    // m_panelShown is recorded, so the next opening counts as new and refreshes the calendar.
    if (At(dailyRewardClaimed, dailyRewardCurrentDay) == 1)
        ShowObject(dailyRewardPanel.get(), false);
    SnapToFirstClaimable();
    m_panelShown = dailyRewardPanel && dailyRewardPanel->activeInHierarchy();
}

// Adds an empty slot to each list before anything can return early, so index i means the same day
// in all of them even when no cell could be made. The slots are then filled with the parts the
// template supplies.
void DailyRewardController::BuildDay(int i) {
    dailyRewardDayText.emplace_back();
    dailyRewardBackGround.emplace_back();
    dailyRewardRewardText.emplace_back();
    dailyRewardCoinReward.emplace_back();
    dailyRewardRewardImage.emplace_back();
    dailyRewardHeroReward.emplace_back();
    dailyRewardClaimButton.emplace_back();
    dailyRewardDoneText.emplace_back();
    dailyRewardTick.emplace_back();
    if (!dailyRewardDayTemplate || !scrollContent) return;
    const DayParts cell = dailyRewardDayTemplate(scrollContent->transform(), i);
    dailyRewardBackGround.back() = cell.background;
    if (dailyRewardBackGround.back()) dailyRewardDoneText.back() = cell.doneText;
    dailyRewardDayText.back() = cell.dayText;
    dailyRewardCoinReward.back() = cell.coinReward;
    if (dailyRewardCoinReward.back()) dailyRewardRewardText.back() = cell.rewardText;
    dailyRewardHeroReward.back() = cell.heroReward;
    if (dailyRewardHeroReward.back()) dailyRewardRewardImage.back() = cell.rewardImage;
    dailyRewardClaimButton.back() = cell.claim;
    dailyRewardTick.back() = cell.tick;
    if (Button* claim = dailyRewardClaimButton.back().get()) {
        claim->gameObject().name = "DailyRewardClaimButton " + std::to_string(i);
        // The listener keeps a Ref and tests it at each click instead of relying on a bare this;
        // the day index is captured by value.
        Ref<DailyRewardController> self = this;
        claim->onClick.AddListener([self, i] {
            if (self) self->DailyRewardClaimButtonClick(i);
        });
    }
    // A hero day stands out with its own, taller-looking background.
    if (At(dailyRewardType, i) == kHeroDay)
        if (Image* back = dailyRewardBackGround.back().get()) {
            // The new background keeps the size of the sprite it replaces, or takes 100 by 120
            // when there was none.
            Vec2 size = back->sprite ? back->sprite->size : Vec2{100, 120};
            back->sprite = Sprite::RoundedRectangle(kHeroDayBackground, size, 18);
            back->color = {0.98f, 0.8f, 0.36f, 1};
        }
}

// Hands over only the claimed marks; the scaled gem amounts never go back to the store. The read
// that follows leaves unscaled gems in the copy, so the caller must run UpdateAll afterwards.
void DailyRewardController::SaveAll() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    store->SetDailyRewardClaimed(dailyRewardClaimed);
    ReadStore();
}

// The multiplier comes first because RefreshRewards prints the amounts. The last two steps divide
// the days between them, claimable days to one and all others to the other, so neither undoes the
// other's work.
void DailyRewardController::UpdateAll() {
    ApplyMultiplier();
    RefreshDayTexts();
    RefreshRewards();
    RefreshClaimButtons();
    RefreshDoneMarks();
}

void DailyRewardController::RefreshDayTexts() {
    for (int i = 0; i < dayNumber; ++i)
        if (Text* text = Get(dailyRewardDayText, i)) text->text = std::to_string(i + 1);
}

// Switches each cell between its gem group and its hero group. 50 gems under a doubled multiplier
// read "+100".
void DailyRewardController::RefreshRewards() {
    for (int i = 0; i < dayNumber; ++i) {
        const bool hero = At(dailyRewardType, i) == kHeroDay;
        ShowObject(Get(dailyRewardCoinReward, i), !hero);
        ShowObject(Get(dailyRewardHeroReward, i), hero);
        if (!hero) {
            if (Text* text = Get(dailyRewardRewardText, i))
                text->text = "+" + std::to_string(At(dailyRewardDiamond, i));
            continue;
        }
        ShowObject(Get(dailyRewardRewardText, i), false);
        if (Image* image = Get(dailyRewardRewardImage, i)) {
            image->gameObject().SetActive(true);
            ShowHero(*image, At(dailyRewardHero, i));
        }
    }
}

// Handles only days marked 0. A day without an entry reads as -1 and gets no claim button.
void DailyRewardController::RefreshClaimButtons() {
    for (int i = 0; i < dayNumber; ++i) {
        if (At(dailyRewardClaimed, i, -1) != 0) continue;
        ShowObject(Get(dailyRewardDoneText, i), false);
        ShowObject(Get(dailyRewardTick, i), false);
        ShowObject(Get(dailyRewardClaimButton, i), true);
    }
}

// Takes every day that is not 0: the button goes, and the done text and tick appear only for 1. A
// day at -1 therefore shows none of the three.
void DailyRewardController::RefreshDoneMarks() {
    for (int i = 0; i < dayNumber; ++i) {
        const int claimed = At(dailyRewardClaimed, i, -1);
        if (claimed == 0) continue;
        ShowObject(Get(dailyRewardClaimButton, i), false);
        ShowObject(Get(dailyRewardDoneText, i), claimed == 1);
        ShowObject(Get(dailyRewardTick, i), claimed == 1);
    }
}

void DailyRewardController::DailyRewardClaimButtonClick(int number) {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    // The store may have moved the calendar on since the copy was taken: pay only the day
    // that is claimable now, and write back what the store holds plus this claim.
    ReadStore();
    // The copy has just been replaced with unscaled amounts; without this step the claim would pay
    // less or more than the cell shows whenever the factor is not 1.
    ApplyMultiplier();
    // A day already claimed holds 1 and a day not yet reached holds -1, so both are refused. The
    // checks also guarantee that the index is valid for the write to dailyRewardClaimed below.
    if (number < 0 || number >= dayNumber || At(dailyRewardClaimed, number, -1) != 0 ||
        static_cast<size_t>(number) >= dailyRewardClaimed.size()) {
        // The refused click may have come from an outdated button, so the cells are redrawn from
        // the copy just read.
        UpdateAll();
        return;
    }
    SettingsStore::SetFloat(keys::claim_daily, 1);
    LogEventFireBase::LogButtonClick("Claim", "DailyReward");
    dailyRewardClaimed[static_cast<size_t>(number)] = 1;
    // Taken before SaveAll, whose read replaces the arrays: the payment and the log entry at the
    // end then use the same scaled amount.
    const int gems = At(dailyRewardDiamond, number);
    const int hero = At(dailyRewardHero, number);
    const bool heroDay = At(dailyRewardType, number) == kHeroDay;
    if (!heroDay) {
        store->AddGems(gems);
        store->SetDailyLoginGem(gems);
        UserProperties::SetDailyLoginGem();
    } else {
        store->SetDailyQuestHeroValue(1);
        store->SetIsMine(hero, 1);
        store->SetCollectedCharacter(1);
        UserProperties::SetCollectedCharacters();
        if (refreshHeroCard) refreshHeroCard(hero);
        EventDispatcherExtension::PostEvent(*this, EventID::NotiHeroes, hero);
    }
    // Must run before SaveAll, since it prints the amount from the copy, which is unscaled again
    // after the save until UpdateAll runs.
    PopUpDailyReward(number);
    if (CoinFly* fly = CoinFly::instance.get()) fly->ClaimClick();
    SaveAll();
    UpdateAll();
    // Only an accepted claim gets this far; a refused click leaves the stored day alone.
    store->SetDailyRewardOldDay(Clock::Today());
    // The hero the claim gave (its catalogue entry, position hero id - 1); a gem day gave
    // none, whatever hero id its content line carries.
    const std::string name = heroDay && heroName ? heroName(hero) : "";
    // Days are logged counting from 1, as the cells show them: index 0 is day 1.
    LogEventFireBase::LogDailyReward(TypeName(number), number + 1, name, gems);
}

void DailyRewardController::PopUpDailyReward(int number) {
    GameObject* popup = dailyRewardPopup.get();
    // With no pop-up there is no timer either, so the calendar then stays open after the claim.
    if (!popup) return;
    popup->SetActive(true);
    Ref<DailyRewardController> self = this;
    // The timer remembers the number of its own pop-up. If pop-up 1 opens at 0 s and pop-up 2 at 1
    // s, the first timer fires at 2 s, finds the count at 2 and does nothing; the second hides the
    // pop-up at 3 s.
    StartRoutine(Helper::StartAction(
        [self, shown = ++m_popupsShown] {
            if (self && self->m_popupsShown == shown) self->HidePopupPanelButtonClick();
        },
        kPopupSeconds));
    Text* text = nullptr;
    if (Transform* t = popup->transform().Find("BackGround/DailyRewardPopupRewardText"))
        text = t->gameObject().GetComponent<Text>();
    Image* image = nullptr;
    if (Transform* t = popup->transform().Find("BackGround/DailyRewardPopupRewardImage"))
        image = t->gameObject().GetComponent<Image>();
    // The same pop-up objects serve both kinds of reward, so the gem branch has to put back the
    // sprite, colour and scale and hide the figure that a hero day may have left.
    if (At(dailyRewardType, number) != kHeroDay) {
        if (imgBG) imgBG->SetEnabled(false);
        if (text) {
            text->gameObject().SetActive(true);
            text->text = std::to_string(At(dailyRewardDiamond, number));
        }
        if (image) {
            // Empty when Start found no image or the image had no sprite; the present sprite is
            // then left in place.
            if (m_popupGemSprite) image->sprite = m_popupGemSprite;
            image->color = m_popupGemColor;
            image->transform().SetLocalScale({1, 1, 1});
            if (auto* figure = image->gameObject().GetComponentInChildren<SkeletonGraphic>(true))
                figure->gameObject().SetActive(false);
        }
        return;
    }
    if (imgBG) imgBG->SetEnabled(true);
    if (text) text->gameObject().SetActive(false);
    if (image) {
        // Runs before the size is set below, because it assigns the sprite whose size is read
        // there.
        ShowHero(*image, At(dailyRewardHero, number));
        if (auto* figure = image->gameObject().GetComponentInChildren<SkeletonGraphic>(true))
            figure->gameObject().SetActive(true);
        if (auto* rect = image->gameObject().GetComponent<RectTransform>())
            rect->sizeDelta = image->sprite->size;  // the picture's own size
        // At half scale the 120 by 150 hero sprite is drawn 60 by 75.
        image->transform().SetLocalScale({0.5f, 0.5f, 1});
    }
}

void DailyRewardController::HidePopupPanelButtonClick() {
    ShowObject(dailyRewardPopup.get(), false);
    ShowObject(dailyRewardPanel.get(), false);
}

void DailyRewardController::DailyRewardExitButtonClick() {
    LogEventFireBase::LogButtonClick("Close", "DailyReward");
    if (MenuScreenController* home = MenuScreenController::instance.get()) home->PopupClosed();
    ShowObject(dailyRewardPanel.get(), false);
}

void DailyRewardController::SnapTo(RectTransform& target) {
    if (!scrollContent || !scrollView) return;
    // The target's top comes to the viewport's top (its left to the left edge, when the
    // calendar scrolls sideways), as far as the content reaches.
    const Rect view = scrollView->viewRect();
    const Rect content = scrollContent->canvasRect();
    const Rect cell = target.canvasRect();
    // Scrolls only when the content is taller than the view, which also keeps the divisor above
    // zero. With content 1000 high starting at 0, a view of 400 and a cell top at 700, the
    // position is (700 - 400) / 600 = 0.5; a cell at the very top gives 1.
    if (scrollView->vertical && content.height > view.height)
        scrollView->SetVerticalNormalizedPosition((cell.yMax() - content.yMin() - view.height) /
                                                  (content.height - view.height));
    // Measured from the left edge, so the first cell gives 0; here the view's width matters only
    // in the divisor.
    if (scrollView->horizontal && content.width > view.width)
        scrollView->SetHorizontalNormalizedPosition((cell.xMin() - content.xMin()) /
                                                    (content.width - view.width));
}

// Stops at the first day marked 0: for marks 1, 1, 0, -1 it scrolls to index 2, the third day.
// With no such day the scroll position is left alone.
void DailyRewardController::SnapToFirstClaimable() {
    for (int i = 0; i < dayNumber; ++i) {
        if (At(dailyRewardClaimed, i, -1) != 0) continue;
        if (Image* back = Get(dailyRewardBackGround, i))
            if (auto* rect = back->gameObject().GetComponent<RectTransform>()) SnapTo(*rect);
        return;
    }
}

// The panel check matters because this runs while the calendar is hidden too; without it, Escape
// would log a close and tell the home screen that a pop-up had closed.
void DailyRewardController::Update() {
    if (dailyRewardPanel && dailyRewardPanel->activeInHierarchy() &&
        Input::GetKeyDown(KeyCode::Escape))
        DailyRewardExitButtonClick();
}

void DailyRewardController::LateUpdate() {
    // Shown by the home screen: show the calendar the store holds now. Late in the frame,
    // so the first drawn frame of the panel is already right.
    const bool shown = dailyRewardPanel && dailyRewardPanel->activeInHierarchy();
    // Acts only on the change from hidden to shown, so an open calendar is not read again and
    // scrolled back each frame. It waits for m_built because there are no cells to fill before
    // that.
    if (shown && !m_panelShown && m_built) {
        ReadStore();
        UpdateAll();
        SnapToFirstClaimable();
    }
    // Recorded on hidden frames as well, otherwise the next opening would not be seen as a change.
    m_panelShown = shown;
}

}  // namespace leverleap
