#pragma once
// The daily-reward calendar of the home screen: one cell per day of the calendar content,
// gems or a hero each, one day claimable per calendar day.
//
// The controller lives on an object that stays active with the home scene; the panel is
// shown by the home screen. The calendar is copied from the store when the panel is shown
// and again at each claim: the store moves the calendar on at its own first frame, and a
// copy taken before that must neither pay a day twice nor write the old days back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventCallback.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class DailyRewardController : public engine::Component {
public:
    /// The parts of one day's cell that the calendar fills in.
    struct DayParts {
        /// The cell's background image; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Image> background;
        /// On the background: said once the day is claimed.
        engine::Ref<engine::Text> doneText;
        /// The text of the day's number; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Text> dayText;
        /// The gem reward group and its amount.
        engine::Ref<engine::GameObject> coinReward;
        /// The gem amount text in the gem group; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Text> rewardText;
        /// The hero reward group and its picture.
        engine::Ref<engine::GameObject> heroReward;
        /// The hero's picture in the hero group; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Image> rewardImage;
        /// The claim button; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Button> claim;
        /// The tick image shown once the day is claimed; set by DayCell in RewardPanelsPrefab.
        engine::Ref<engine::Image> tick;
    };
    /// Makes the cell of day `index` under the calendar's content and returns its parts.
    using DayTemplate = std::function<DayParts(engine::Transform& content, int index)>;

    /// The first controller made; null once it is gone.
    static inline engine::Ref<DailyRewardController>& instance =
        sceneContext.parts.dailyRewardController;

    // Reaches into the heroes' side of the home screen, whose builder installs them in the
    // scene's context (game/core/SceneContext.h); each does nothing (an empty name) while
    // unset, and the scene's unload lets them go.
    /// The catalogue name of a hero (its entry at position hero id - 1).
    static inline std::function<std::string(int heroId)>& heroName = sceneContext.hooks.heroName;
    /// Re-initialises the hero's card in the home shop strip after the calendar gave it.
    static inline std::function<void(int heroId)>& refreshHeroCard =
        sceneContext.hooks.refreshHeroCard;

    /// The calendar panel, shown by the home screen; set by BuildDailyRewardPanel.
    engine::Ref<engine::GameObject> dailyRewardPanel;
    /// The calendar's scroll view; set by BuildDailyRewardPanel.
    engine::Ref<engine::ScrollRect> scrollView;
    /// The object the day cells are placed under; set by BuildDailyRewardPanel.
    engine::Ref<engine::RectTransform> scrollContent;
    /// Makes one day's cell (DayCell); set by BuildDailyRewardPanel, called by BuildDay.
    DayTemplate dailyRewardDayTemplate;
    /// Holds a text at "BackGround/DailyRewardPopupRewardText" and an image at
    /// "BackGround/DailyRewardPopupRewardImage".
    engine::Ref<engine::GameObject> dailyRewardPopup;

    // One element per day.
    /// The day-number text of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::Text>> dailyRewardDayText;
    /// The background image of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::Image>> dailyRewardBackGround;
    /// The gem amount text of each cell, null without a gem group; filled by BuildDay.
    std::vector<engine::Ref<engine::Text>> dailyRewardRewardText;
    /// The gem reward group of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::GameObject>> dailyRewardCoinReward;
    /// The hero picture of each cell, null without a hero group; filled by BuildDay.
    std::vector<engine::Ref<engine::Image>> dailyRewardRewardImage;
    /// The hero reward group of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::GameObject>> dailyRewardHeroReward;
    /// The claim button of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::Button>> dailyRewardClaimButton;
    /// The done text of each cell, null without a background; filled by BuildDay.
    std::vector<engine::Ref<engine::Text>> dailyRewardDoneText;
    /// The tick image of each cell; filled by BuildDay in Start.
    std::vector<engine::Ref<engine::Image>> dailyRewardTick;

    /// The number of days in the calendar, a count; read from the store by ReadStore.
    int32_t dayNumber = 0;
    /// Index of the current day; read from the store by ReadStore.
    int32_t dailyRewardCurrentDay = 0;
    // Copies of the store's calendar arrays.
    /// The kind of each day, 0 gems or 1 hero (TypeDailyReward); read by ReadStore.
    std::vector<int> dailyRewardType;
    /// Gems of each day, the multiplier applied once the copy is shown.
    std::vector<int> dailyRewardDiamond;
    /// The hero id of each day; read from the store by ReadStore.
    std::vector<int> dailyRewardHero;
    /// 1 claimed, 0 claimable, -1 not yet reached.
    std::vector<int> dailyRewardClaimed;
    /// Enabled on the pop-up for hero rewards only.
    engine::Ref<engine::Image> imgBG;
    /// The gem multiplier in hundredths.
    int32_t diamondMultiple = 100;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Hands the claimed days to the store and copies the calendar back.
    void SaveAll();
    /// Applies the gem multiplier to a fresh copy, then refreshes day texts, rewards, claim
    /// buttons and done marks.
    void UpdateAll();
    /// Claims day `number` when it is the claimable day; any other day changes nothing.
    void DailyRewardClaimButtonClick(int number);
    /// Hides the pop-up and the calendar.
    void HidePopupPanelButtonClick();
    /// Closes the calendar (also the back key while it is shown).
    void DailyRewardExitButtonClick();
    /// Scrolls the calendar so that target is in view.
    void SnapTo(engine::RectTransform& target);

    /// The sprite of "Image/hero/" + id, drawn: we ship no pictures.
    static engine::Sprite HeroSprite(int heroId);

    bool isBuilt() const { return m_built; }

private:
    void ReadStore();
    void ApplyMultiplier();
    void BuildDay(int i);
    void RefreshDayTexts();
    void RefreshRewards();
    void RefreshClaimButtons();
    void RefreshDoneMarks();
    void PopUpDailyReward(int number);
    void SnapToFirstClaimable();
    void OnUpdateDailyReward(const EventPayload& payload);

    /// The day cells are built; set by Start.
    bool m_built = false;
    /// Claim pop-ups shown so far, a count; incremented by PopUpDailyReward.
    int m_popupsShown = 0;  // a pop-up's timer hides only the pop-up it was started for
    /// The gem multiplier is on the copy; set by ApplyMultiplier, cleared by ReadStore.
    bool m_multiplied = false;
    /// The panel was shown at the last check; written by Start and LateUpdate.
    bool m_panelShown = false;
    /// The pop-up image's gem sprite, put back after a hero day; saved by Start.
    std::optional<engine::Sprite> m_popupGemSprite;
    /// The pop-up image's gem colour, put back after a hero day; saved by Start.
    engine::Color m_popupGemColor = engine::Color::white();
};

}  // namespace leverleap
