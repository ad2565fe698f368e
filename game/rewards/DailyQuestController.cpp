#include "game/rewards/DailyQuestController.h"

#include "engine/input/Input.h"
#include "game/core/Helper.h"
#include "game/effects/CoinFly.h"
#include "game/home/MenuScreenController.h"
#include "game/language/LocalizedText.h"
#include "game/profile/GameDataController.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/UserProperties.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr float kPopupSeconds = 2;

template <class T>
T At(const std::vector<T>& list, int i, T fallback = T{}) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

template <class T>
T* Get(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get()
                                                          : nullptr;
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DailyQuestController::Awake() {
    if (!instance) instance = this;
}

void DailyQuestController::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
        GameDataController::refreshDailyQuestPanel = nullptr;
    }
}

void DailyQuestController::ReadStore() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    questNumber = store->GetDailyQuestNumber();
    dailyQuestTitle = store->GetDailyQuestTitle();
    dailyQuestCurrent = store->GetDailyQuestCurrent();
    dailyQuestValue = store->GetDailyQuestValue();
    dailyQuestMaxValue = store->GetDailyQuestMaxValue();
    dailyQuestReward = store->GetDailyQuestReward();
}

void DailyQuestController::Start() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    ReadStore();
    dailyQuestLocked = store->GetDailyQuestLocked();
    for (int i = 0; i < questNumber; ++i) BuildRow(i);
    if (dailyQuestScrollView) dailyQuestScrollView->SetVerticalNormalizedPosition(1);
    for (int i = 0; i < questNumber; ++i)
        Show(Get(dailyQuestLockedPanel, i), At(dailyQuestLocked, i, false));
    UpdateAll();
    m_built = true;
    m_panelShown = dailyQuestPanel && dailyQuestPanel->activeInHierarchy();
    if (instance.get() == this) {
        // The store refreshes the list through this when a hero is collected; it is only
        // set once there is a built list whose steps are worth saving.
        Ref<DailyQuestController> self = this;
        GameDataController::refreshDailyQuestPanel = [self] {
            if (!self) return;
            self->SaveAll();
            self->UpdateAll();
        };
    }
}

void DailyQuestController::BuildRow(int i) {
    dailyQuestTitleText.emplace_back();
    dailyQuestRewardText.emplace_back();
    dailyQuestclaimButton.emplace_back();
    dailyQuestProgressText.emplace_back();
    progress.emplace_back();
    dailyQuestLockedPanel.emplace_back();
    if (!dailyQuestRowTemplate || !dailyQuestScrollContent) return;
    const RowParts row = dailyQuestRowTemplate(dailyQuestScrollContent->transform(), i);
    dailyQuestTitleText.back() = row.title;
    dailyQuestRewardText.back() = row.reward;
    dailyQuestclaimButton.back() = row.claim;
    progress.back() = row.progress;
    if (progress.back()) dailyQuestProgressText.back() = row.progressText;
    dailyQuestLockedPanel.back() = row.locked;
    if (Button* claim = dailyQuestclaimButton.back().get()) {
        claim->gameObject().name = "DailyQuestClaimButton " + std::to_string(i);
        Ref<DailyQuestController> self = this;
        claim->onClick.AddListener([self, i] {
            if (self) self->DailyQuestClaimButtonClick(i);
        });
    }
}

int DailyQuestController::StepCount(int i) const {
    const GameDataController* store = GameDataController::dataController.get();
    if (!store) return 0;
    const auto& list = store->dataAchievementNew.lstAchievement;
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return 0;
    return static_cast<int>(list[static_cast<size_t>(i)].lstAchievementStep.size());
}

bool DailyQuestController::IsClaimable(int i) const {
    return At(dailyQuestValue, i) >= At(dailyQuestMaxValue, i) &&
           At(dailyQuestCurrent, i) < StepCount(i);
}

std::string DailyQuestController::TitleText(int i) const {
    // The content's titles are the English ones; another language words each kind of quest
    // in its own table, with its own plural forms.
    std::string title = At(dailyQuestTitle, i);
    GameDataController* store = GameDataController::dataController.get();
    if (Localization::code() != "en" && store && i >= 0 &&
        static_cast<size_t>(i) < store->dataAchievementNew.lstAchievement.size()) {
        const int type = store->dataAchievementNew.lstAchievement[static_cast<size_t>(i)].type;
        if (auto translated = Localization::Find("quest." + std::to_string(type)))
            title = *translated;
    }
    return PluralFormatProvider::FormatTitle(title, At(dailyQuestMaxValue, i),
                                             Localization::code());
}

void DailyQuestController::UpdateAll() {
    Ref<DailyQuestController> self = this;
    for (int i = 0; i < questNumber; ++i) {
        if (Text* title = Get(dailyQuestTitleText, i))
            LocalizedText::Attach(*title, [self, i] { return self ? self->TitleText(i) : ""; });
        if (Text* reward = Get(dailyQuestRewardText, i))
            reward->text = "+" + std::to_string(At(dailyQuestReward, i));
    }
    for (int i = 0; i < questNumber; ++i) {
        const bool counting = At(dailyQuestCurrent, i) < StepCount(i);
        Show(Get(progress, i), counting);
        if (Text* text = Get(dailyQuestProgressText, i)) {
            const std::string count = std::to_string(At(dailyQuestValue, i)) + "/" +
                                      std::to_string(At(dailyQuestMaxValue, i));
            LocalizedText::Attach(*text, [counting, count] {
                return counting ? count : Localization::Get("quests.done");
            });
        }
        // The claim button shows only where the loop below offers it.
        if (Button* claim = Get(dailyQuestclaimButton, i)) claim->gameObject().SetActive(false);
    }
    if (noti) noti->gameObject().SetActive(false);
    for (int i = 0; i < questNumber; ++i) {
        if (!IsClaimable(i)) continue;
        Show(Get(progress, i), false);
        if (Button* claim = Get(dailyQuestclaimButton, i)) claim->gameObject().SetActive(true);
        if (noti) noti->gameObject().SetActive(true);
    }
}

void DailyQuestController::SaveAll() {
    GameDataController* store = GameDataController::dataController.get();
    if (!store) return;
    store->SetDailyQuestCurrent(dailyQuestCurrent);
    ReadStore();
}

void DailyQuestController::DailyQuestClaimButtonClick(int number) {
    GameDataController* store = GameDataController::dataController.get();
    if (!store || number < 0 || number >= questNumber) return;
    // The counters may have moved since the copy was taken (a level, a hero); the claim
    // pays what the store holds now, and only a step that is really reached.
    ReadStore();
    if (!IsClaimable(number)) {
        UpdateAll();
        return;
    }
    LogEventFireBase::LogButtonClick("ClaimQuest", "DailyQuest");
    if (Button* claim = Get(dailyQuestclaimButton, number)) claim->gameObject().SetActive(false);
    Show(Get(progress, number), true);

    const int reward = At(dailyQuestReward, number);
    const int target = At(dailyQuestMaxValue, number);
    if (GameObject* popup = dailyQuestPopupRewardPanel.get()) {
        popup->SetActive(true);
        if (Transform* label = popup->transform().Find("BackGround/DailyQuestPopupRewardText"))
            if (Text* text = label->gameObject().GetComponent<Text>())
                text->text = std::to_string(reward);
        Ref<DailyQuestController> self = this;
        StartRoutine(Helper::StartAction(
            [self, shown = ++m_popupsShown] {
                if (self && self->m_popupsShown == shown) self->HidePopupPanelButtonClick();
            },
            kPopupSeconds));
    }
    if (CoinFly* fly = CoinFly::instance.get()) fly->ClaimClick();

    if (dailyQuestCurrent.size() <= static_cast<size_t>(number))
        dailyQuestCurrent.resize(static_cast<size_t>(number) + 1, 0);
    dailyQuestCurrent[static_cast<size_t>(number)] += 1;
    store->AddGems(reward);
    SaveAll();
    UpdateAll();
    // The report and the statistic carry the step just claimed, as the gems credited do:
    // after the save the arrays already hold the next step's target and reward. The title
    // is the content's own (English, one value per quest), never the words the player
    // reads, so that the reports of every language add up.
    LogEventFireBase::LogFinishAchievement(At(dailyQuestTitle, number), reward, target);
    store->SetQuestGem(reward);
    UserProperties::SetQuestGem();
}

void DailyQuestController::HidePopupPanelButtonClick() {
    Show(dailyQuestPopupRewardPanel.get(), false);
}

void DailyQuestController::DailyQuestExitButton() {
    LogEventFireBase::LogButtonClick("Close", "DailyQuest");
    if (MenuScreenController* home = MenuScreenController::instance.get()) home->PopupClosed();
    Show(dailyQuestPanel.get(), false);
}

void DailyQuestController::Update() {
    if (dailyQuestPanel && dailyQuestPanel->activeInHierarchy() &&
        Input::GetKeyDown(KeyCode::Escape))
        DailyQuestExitButton();
}

void DailyQuestController::LateUpdate() {
    // Shown by the home screen: show what the store holds now, not what it held at the
    // build. Late in the frame, so the first drawn frame of the panel is already right.
    const bool shown = dailyQuestPanel && dailyQuestPanel->activeInHierarchy();
    if (shown && !m_panelShown && m_built) {
        ReadStore();
        UpdateAll();
    }
    m_panelShown = shown;
}

}  // namespace leverleap
