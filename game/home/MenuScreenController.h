#pragma once
// The home screen: the gem balance, the hero on the backdrop, the background picture of the
// player's progress, the buttons that open the panels, the sound switch, the Escape key, the
// rate-box decision, the leave animation into a level, and the session report when the game
// goes to the background.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class FacebookManager;

class MenuScreenController : public engine::Component {
public:
    /// The live home screen. Optional to the reward panels, which are also built alone
    /// (their test scene) with no home screen to tell a pop-up closed.
    static inline engine::Ref<MenuScreenController>& instance =
        sceneContext.parts.menuScreenController;

    /// The cover that closes over the screen on leaving for a level; set by BuildMainScreen.
    engine::Ref<engine::Animator> sceneTransitionAnimator;  // trigger "Close"
    /// Slides the bottom band and its start button away on leaving; set by BuildMainScreen.
    engine::Ref<engine::Animator> shadowBottomMoveAnimator;  // trigger "Start"
    /// Slides the logo away on leaving for a level; set by BuildMainScreen.
    engine::Ref<engine::Animator> logoMoveAnimator;  // trigger "Start"
    /// The gem balance, in gems; set by BuildMainScreen, written by Update and ShowDiamond.
    engine::Ref<engine::Text> diamondText;
    /// The panels its buttons open; set by BuildHomeShopAndRewards and BuildHomePanels.
    engine::Ref<engine::GameObject> dailyQuestPanel, dailyRewardPanel, offlineRewardPanel,
        exitPanel, panleShop, panelSetting, panelScrollLanguage, panelRanking, panelRatebox;
    /// What the offline gems button shows when nothing has been earned yet, and its line
    /// saying when the next gem comes.
    engine::Ref<engine::GameObject> panelOfflineNothing;
    /// The next offline gem's line, filled by OfflineGemsButtonClick; set by BuildHomePanels.
    engine::Ref<engine::Text> txtOfflineNext;
    /// The chosen language's name in the settings.
    engine::Ref<engine::Text> txtLanguage;
    /// The two faces of the sound switch.
    engine::Ref<engine::Button> Onsound, Offsound;
    /// The hero standing on the home backdrop.
    engine::Ref<engine::SkeletonGraphic> playerStart;
    /// The background picture, chosen by LoadBackGround; set by BuildMainScreen.
    engine::Ref<engine::Image> posBG;
    /// One background picture per group of six backgrounds.
    std::vector<engine::Sprite> spritesBG;
    /// The social network: the ranking asks it for the friends who play each time it opens.
    engine::Ref<FacebookManager> facebookManager;
    /// The hero cards of the home shop strip, in order; the first and last are widened when
    /// the hero collection opens so that the strip's ends line up with its frame.
    engine::Ref<engine::Transform> shopStrip;
    /// Index of the background picture last chosen.
    int id = 0;
    /// True while the offline reward panel has the floor: the daily reward panel stays shut.
    bool checkShow = false;
    /// True while the screen considers a popup open: Escape then leaves the exit panel shut.
    bool isShowPopupPanel = false;

    /// The offline reward panel is done: the calendar may open again (checkShow cleared).
    void GiveTheFloorToTheCalendar() { checkShow = false; }
    /// A popup of the home screen (a panel of its own or of another part) has closed.
    void PopupClosed() { isShowPopupPanel = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    void TapToPlayButtonClick();
    void HeroesButtonlick();
    void QuestButtonClick();
    void DailyRewardButtonClick();
    void DailyButtonShop();
    void OfflineRewardButtonClick();
    /// The home screen's offline gems button: the offline reward panel when gems wait,
    /// otherwise a note that nothing is earned yet and when the next gem comes.
    void OfflineGemsButtonClick();
    void CloseOfflineNothing();
    /// "Your hero mines 1 gem for every 2 min you are away", from the offline rule in force.
    static std::string NextOfflineGemText();
    void OnSound();
    void OffSound();
    void ShowSetting();
    void CloseSetting();
    void ShowScrollLanguage();
    void CloseScrollLanguage();
    void SetTextLanguageChoiced(const std::string& value);
    void ShowRanking();
    void CloseRanking();
    void ShowDiamond(int value);
    /// The back key's share of the rate box, the settings, their language list and the
    /// ranking: closes the one on top; false when none is open.
    bool CloseTopPanelOnBack();
    /// Shows the rate box when the player has just come home at a level its rule names.
    void ShowRateBox();
    /// Chooses and shows the background picture from the stored background counter.
    void LoadBackGround();
    /// The leave animation, then the level scene.
    void LoadScene();

    /// The background group of a background counter: 1-6 give 0, 7-12 give 1, and so on.
    static int BackgroundGroup(int bgId);
    /// The hero cards' ends widened for the strip's frame: the first and last cards this
    /// wide, the first placed here.
    static void FitShopStripEnds(engine::Transform& strip);
    /// The widened first and last hero cards' width, in canvas units (FitShopStripEnds).
    static constexpr float kShopEndWidth = 750;
    /// The widened first hero card's anchored position, in canvas units (FitShopStripEnds).
    static constexpr engine::Vec2 kShopFirstPosition{-454, 0};

private:
    /// Presses on buttons (other than the few with sounds of their own) click audibly.
    void AddClickSound(engine::GameObject& selected);
    /// Buttons that already click audibly; each gets the sound once.
    std::vector<engine::Ref<engine::Button>> m_clickSounded;
};

}  // namespace leverleap
