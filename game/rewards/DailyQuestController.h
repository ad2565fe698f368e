#pragma once
// The quest panel of the home screen: one row per quest of the achievement content, each
// with its title, the gems of its current step, its progress toward the step's target and,
// once the target is reached, a claim button; the badge on the quest button shows while any
// quest can be claimed.
//
// The controller lives on an object that stays active with the home scene, so the badge is
// right from the first frame; the panel itself is shown and hidden by the home screen. The
// list copies the store's quest arrays, and reads them again each time the panel is shown and
// at every claim, so a copy taken before another part of the game moved a counter never pays
// or writes back stale steps.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContext.h"
#include "game/language/PluralFormatProvider.h"

namespace leverleap {

class DailyQuestController : public engine::Component {
public:
    using PluralFormatProvider = leverleap::PluralFormatProvider;
    /// The parts of one quest row that the panel fills in.
    struct RowParts {
        /// The quest's title text; set by QuestRow in RewardPanelsPrefab.
        engine::Ref<engine::Text> title;
        /// The text of the step's reward in gems; set by QuestRow in RewardPanelsPrefab.
        engine::Ref<engine::Text> reward;
        /// The claim button; set by QuestRow in RewardPanelsPrefab.
        engine::Ref<engine::Button> claim;
        /// The progress group, shown while the quest's step is not reached.
        engine::Ref<engine::GameObject> progress;
        /// The "value/target" text in the progress group; set by QuestRow in RewardPanelsPrefab.
        engine::Ref<engine::Text> progressText;
        /// The cover of a locked quest.
        engine::Ref<engine::GameObject> locked;
    };
    /// Makes row `index` under the list's content and returns its parts.
    using RowTemplate = std::function<RowParts(engine::Transform& content, int index)>;

    /// The first controller made; null once it is gone.
    static inline engine::Ref<DailyQuestController>& instance =
        sceneContext.parts.dailyQuestController;

    /// The panel object, shown by the home screen; set by BuildDailyQuestPanel.
    engine::Ref<engine::GameObject> dailyQuestPanel;
    /// The list's scroll view; set by BuildDailyQuestPanel.
    engine::Ref<engine::ScrollRect> dailyQuestScrollView;
    /// The object the rows are placed under; set by BuildDailyQuestPanel.
    engine::Ref<engine::RectTransform> dailyQuestScrollContent;
    /// Makes one quest row (QuestRow); set by BuildDailyQuestPanel, called by BuildRow.
    RowTemplate dailyQuestRowTemplate;
    /// Holds a text at "BackGround/DailyQuestPopupRewardText".
    engine::Ref<engine::GameObject> dailyQuestPopupRewardPanel;

    // One element per quest row.
    /// The title text of each row; filled by BuildRow in Start.
    std::vector<engine::Ref<engine::Text>> dailyQuestTitleText;
    /// The reward text of each row, in gems; filled by BuildRow in Start.
    std::vector<engine::Ref<engine::Text>> dailyQuestRewardText;
    /// The claim button of each row; filled by BuildRow in Start.
    std::vector<engine::Ref<engine::Button>> dailyQuestclaimButton;
    /// The progress text of each row, null without a progress group; filled by BuildRow.
    std::vector<engine::Ref<engine::Text>> dailyQuestProgressText;
    /// The progress group of each row; filled by BuildRow in Start.
    std::vector<engine::Ref<engine::GameObject>> progress;
    /// The locked cover of each row; filled by BuildRow in Start.
    std::vector<engine::Ref<engine::GameObject>> dailyQuestLockedPanel;

    /// The number of quests, a count; read from the store by ReadStore.
    int32_t questNumber = 0;
    // Copies of the store's quest arrays.
    /// The title format of each quest; read from the store by ReadStore.
    std::vector<std::string> dailyQuestTitle;
    /// The current step's reward of each quest, in gems; read from the store by ReadStore.
    std::vector<int> dailyQuestReward;
    /// The counter of each quest, a count; read from the store by ReadStore.
    std::vector<int> dailyQuestValue;
    /// The current step's target of each quest; read from the store by ReadStore.
    std::vector<int> dailyQuestMaxValue;
    /// Steps claimed of each quest.
    std::vector<int> dailyQuestCurrent;
    /// Whether each quest is locked; read from the store by Start only.
    std::vector<bool> dailyQuestLocked;

    /// The quest badge, shown while any quest can be claimed.
    engine::Ref<engine::Image> noti;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Every row from the copies: titles, rewards, progress, then claim buttons and badge.
    void UpdateAll();
    /// Hands the steps claimed to the store, which re-derives targets and rewards, and
    /// copies the quest arrays back (the locks are kept as read when the list was built).
    void SaveAll();
    /// Pays the current step of quest `number` when it is reached and not yet claimed, and
    /// moves the quest to its next step.
    void DailyQuestClaimButtonClick(int number);
    /// Hides the reward pop-up: a tap on it, or its time up.
    void HidePopupPanelButtonClick();
    /// Closes the panel (also the back key while it is shown).
    void DailyQuestExitButton();

    /// Whether the list has been built (on the controller's first frame).
    bool isBuilt() const { return m_built; }

private:
    void ReadStore();
    void BuildRow(int i);
    /// Steps of quest i in the loaded content.
    int StepCount(int i) const;
    bool IsClaimable(int i) const;
    /// The title of quest i in the language in use, its target counted with the right word.
    std::string TitleText(int i) const;

    /// The rows are built; set by Start.
    bool m_built = false;
    /// Reward pop-ups shown so far, a count; incremented by DailyQuestClaimButtonClick.
    int m_popupsShown = 0;  // a pop-up's timer hides only the pop-up it was started for
    /// The panel was shown at the last check; written by Start and LateUpdate.
    bool m_panelShown = false;
};

}  // namespace leverleap
