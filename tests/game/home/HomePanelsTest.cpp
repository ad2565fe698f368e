// The home screen's panels as a player meets them: the offline gems button with nothing
// earned says so and when the next gem comes; every panel is opaque over a shade that dims
// the screen and takes the touches meant for what lies under it; gems paid over the heroes
// screen fly into the balance the player sees there.

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/CoinFly.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/home/HomeFixture.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

TEST_F(HomeTest, OfflineGemsWithNothingEarnedSayWhenTheNextGemComes) {
    MenuScreenController& home = LoadHome();
    CloseStartUpPopups();
    ASSERT_FALSE(Shown(home.panelOfflineNothing)) << "the start-up call opens nothing";
    Tap("OfflineRewardButtonClick");
    ASSERT_TRUE(Shown(home.panelOfflineNothing));
    EXPECT_FALSE(Shown(home.offlineRewardPanel));
    EXPECT_EQ(home.txtOfflineNext->text, "Your hero mines 1 gem for every 2 min you are away.");
    EXPECT_TRUE(log.Contains("offline")) << "the button's own rule ran too";
    // Escape closes it, as it does the other panels, and does not offer to leave.
    PressEscape();
    EXPECT_FALSE(Shown(home.panelOfflineNothing));
    EXPECT_FALSE(Shown(home.exitPanel));
    Tap("OfflineRewardButtonClick");
    Tap("Canvas/panelOfflineNothing/Box/CloseOfflineNothing");
    EXPECT_FALSE(Shown(home.panelOfflineNothing));
    EXPECT_FALSE(home.isShowPopupPanel);

    // With gems waiting, the button opens the reward itself.
    SettingsStore::SetInt(keys::OfflineRewardReward, 12);
    Tap("OfflineRewardButtonClick");
    EXPECT_TRUE(Shown(home.offlineRewardPanel));
    EXPECT_FALSE(Shown(home.panelOfflineNothing));
}

TEST_F(HomeTest, TheNextOfflineGemIsWordedFromTheRuleInForce) {
    LoadHome();
    GameDataController& store = *GameDataController::dataController;
    const struct {
        int seconds, gems;
        const char* expected;
    } cases[] = {
        {120, 1, "Your hero mines 1 gem for every 2 min you are away."},
        {90, 3, "Your hero mines 3 gems for every 2 min you are away."},
        {45, 1, "Your hero mines 1 gem for every 45 s you are away."},
        {7200, 2, "Your hero mines 2 gems for every 2 h you are away."},
        {0, 1, "No offline gems for now"},
        {120, 0, "No offline gems for now"},
    };
    for (const auto& c : cases) {
        store.offlineRewardBlockTimeSecs = c.seconds;
        store.diamondPerBlock = c.gems;
        EXPECT_EQ(MenuScreenController::NextOfflineGemText(), c.expected) << c.seconds;
    }
}

TEST_F(HomeTest, EveryPanelIsOpaqueOverAShadeThatTakesTheTouches) {
    MenuScreenController& shown = LoadHome();
    for (const engine::Ref<engine::GameObject>* ref :
         {&shown.panelSetting, &shown.panelScrollLanguage, &shown.panelRanking, &shown.panelRatebox,
          &shown.exitPanel, &shown.panelOfflineNothing}) {
        ASSERT_TRUE(*ref);
        engine::GameObject& panel = **ref;
        const std::string name = panel.name;
        const auto* shade = panel.transform().Find("Shade");
        ASSERT_NE(shade, nullptr) << name;
        const auto* dim = shade->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(dim, nullptr) << name;
        EXPECT_TRUE(dim->raycastTarget) << name << ": touches stop at the shade";
        EXPECT_GT(dim->color.a, 0.4f) << name << " dims what is behind";
        const auto* box = panel.transform().Find("Box");
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->gameObject().GetComponent<engine::Image>()->color.a, 1)
            << name << " is opaque";
    }
    // The language list over the settings: a tap where the settings' Close button lies
    // behind the list reaches the list, not the settings.
    Tap("ShowSetting");
    Tap("Canvas/panelSetting/Box/ShowScrollLanguage");
    MenuScreenController& home = screen();
    auto at = engine::EventSystem::ScreenPointOf(Object("Canvas/panelSetting/Box/CloseSetting"));
    ASSERT_TRUE(at.has_value());
    PointerDown(*at);
    Step();
    PointerUp();
    Step();
    EXPECT_TRUE(Shown(home.panelSetting)) << "the settings under the list took no tap";
}

TEST_F(HomeTest, GemsPaidOverTheHeroesScreenFlyIntoTheBalanceItShows) {
    SettingsStore::SetFloat(keys::claim_daily, 1);
    LoadHome();
    StepSeconds(0.05);
    auto centre = [](const std::string& path) {
        return Object(path).GetComponent<engine::RectTransform>()->canvasRect().center();
    };
    // The first icon of the burst, just before it lands (0.5 s from the burst's start).
    auto landing = [this] {
        StepSeconds(0.48);
        return CoinFly::instance->listCoin[0]
            ->GetComponent<engine::RectTransform>()
            ->canvasRect()
            .center();
    };
    auto distance = [](engine::Vec2 a, engine::Vec2 b) {
        const engine::Vec2 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    Tap("HeroesButtonlick");
    StepSeconds(0.5);
    HeroesScreenController& heroes = *HeroesScreenController::instance;
    const int before = SettingsStore::GetInt(keys::DIAMOND);
    heroes.SuccesButtonVideo();  // a gem video watched to its end
    StepSeconds(0.1);            // the burst starts 0.1 s after the pay
    const engine::Vec2 shown = centre("Canvas/panleShop/Gems/Icon");
    EXPECT_LT(distance(landing(), shown), 20) << "into the heroes screen's own balance";
    EXPECT_EQ(heroes.diamondText->text, std::to_string(before + 40));

    // A panel over the screen pays (the calendar's gems): the balance there follows.
    GameDataController::dataController->AddGems(25);
    Step();
    EXPECT_EQ(heroes.diamondText->text, std::to_string(before + 65));

    // Back home, the burst goes to the home screen's balance again.
    Tap("Canvas/panleShop/BackButtonClick");
    CoinFly::instance->ClaimClick();
    EXPECT_LT(distance(landing(), centre("Canvas/Gems/GemIcon")), 20);
}

}  // namespace
}  // namespace leverleap::testing
