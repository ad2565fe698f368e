// The rate box on the home screen: stars, the rate button, the store page, later, thanks.

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/home/HomeFixture.h"
#include "game/home/RateBoxController.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Taps go through the box's own buttons by path, and the results are read from the sprites, the
// stored keys and the opened addresses.
class RateBoxTest : public HomeTest {
protected:
    // The box offered as the home screen offers it: home at level 3 from a level.
    RateBoxController& Offer() {
        // Both keys must be stored before the load, since the box is expected to be showing as
        // soon as the home screen is up.
        SettingsStore::SetInt(keys::Level, 3);
        SettingsStore::SetInt(keys::rate, 1);
        MenuScreenController& home = LoadHome();
        EXPECT_TRUE(Shown(home.panelRatebox));
        Step();  // the box's first frame
        // The list is static, so it is emptied here and each test sees only what its own taps
        // open.
        engine::Application::openedUrls.clear();
        return *home.panelRatebox->GetComponent<RateBoxController>();
    }
    // A star counts as lit by the name of its sprite; one without an image or a sprite reads as
    // unlit.
    static std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (int i = 0; i < 5; ++i) {
            const auto* image =
                Object("Canvas/panelRatebox/Box/Stars/OnStar" + std::to_string(i) + "Click")
                    .GetComponent<engine::Image>();
            lit.push_back(image && image->sprite && image->sprite->name == "Image/rate us/star.on");
        }
        return lit;
    }
    // Stars count from 0: Star(3) is the fourth star and Star(4) the fifth.
    void Star(int i) { Tap("Canvas/panelRatebox/Box/Stars/OnStar" + std::to_string(i) + "Click"); }
};

TEST_F(RateBoxTest, TheRateButtonWakesWithTheFirstStarAndStarsLightFromTheFirst) {
    RateBoxController& box = Offer();
    EXPECT_FALSE(box.rateButton->interactable);
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    // Tapping index 2 lights indexes 0, 1 and 2, so three stars are on and is5Star stays false.
    Star(2);
    EXPECT_TRUE(box.rateButton->interactable);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(box.is5Star);
}

TEST_F(RateBoxTest, FourStarsStopTheBoxForGoodWithoutTheStore) {
    RateBoxController& box = Offer();
    Star(3);
    Tap("Canvas/panelRatebox/Box/RateClick");
    EXPECT_TRUE(engine::Application::openedUrls.empty());
    EXPECT_TRUE(Shown(box.thankPanel));
    EXPECT_EQ(SettingsStore::GetInt(keys::RateBoxNeverShow), 1);
    EXPECT_TRUE(log.Contains("Never Show!!!"));
}

TEST_F(RateBoxTest, TheFifthStarThenTheSecondKeepsFiveLitAndOpensTheStorePage) {
    RateBoxController& box = Offer();
    Star(4);
    // The lower tap comes second on purpose: it must neither darken stars nor take back is5Star,
    // so the rate button still leads to the store.
    Star(1);
    EXPECT_EQ(Lit(), std::vector<bool>(5, true)) << "stars are never switched off";
    EXPECT_TRUE(box.is5Star);
    Tap("Canvas/panelRatebox/Box/RateClick");
    ASSERT_EQ(engine::Application::openedUrls.size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls[0], "market://details?id=com.leverleap.game");
    EXPECT_EQ(SettingsStore::GetInt(keys::RateBoxNeverShow), 1);
}

TEST_F(RateBoxTest, LaterClosesTheBoxAndLeavesItOnOffer) {
    RateBoxController& box = Offer();
    // A star is chosen first, to show that a choice without the rate button does not end the
    // offer.
    Star(0);
    Tap("Canvas/panelRatebox/Box/LaterClick");
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_EQ(SettingsStore::GetInt(keys::RateBoxNeverShow), 0);
    EXPECT_TRUE(engine::Application::openedUrls.empty());
}

TEST_F(RateBoxTest, ClosingTheThanksLetsTheGameAndItsSoundGoOn) {
    RateBoxController& box = Offer();
    Star(4);
    Tap("Canvas/panelRatebox/Box/RateClick");
    // Time and sound are stopped by hand, after the rate tap, so that the checks below can pass
    // only if HidePopupClick itself starts them again.
    engine::Time::timeScale = 0;
    engine::AudioListener::pause = true;
    box.HidePopupClick();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(engine::AudioListener::pause);
    // The thanks panel lies under the box, so hiding the box would hide it too. activeSelf reads
    // its own flag and shows that it was closed as well.
    EXPECT_FALSE(box.thankPanel->activeSelf());
    EXPECT_FALSE(box.gameObject().activeSelf());
}

TEST_F(RateBoxTest, FiveStarsWithoutAStoreLinkSayWhyNothingOpens) {
    RateBoxController& box = Offer();
    box.storeLink.clear();
    Star(4);
    Tap("Canvas/panelRatebox/Box/RateClick");
    EXPECT_TRUE(engine::Application::openedUrls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no store link"));
    // The offer ends even though no page could be opened.
    EXPECT_EQ(SettingsStore::GetInt(keys::RateBoxNeverShow), 1);
}

}  // namespace
}  // namespace leverleap::testing
