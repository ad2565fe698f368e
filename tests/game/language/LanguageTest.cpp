// The language chooser: the device's language until a choice, then the chosen label, also
// after a restart; every offered name in its own language, each with its own button.

#include "engine/core/Application.h"
#include "game/home/HomeFixture.h"
#include "game/home/MainScreenPanels.h"
#include "game/language/UILanguageChoiced.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

TEST_F(HomeTest, TheDevicesLanguageIsShownUntilTheChosenOneIsStoredAndKept) {
    engine::Application::SetSystemLanguage("Vietnamese");
    MenuScreenController& home = LoadHome();
    EXPECT_EQ(home.txtLanguage->text, "Vietnamese");
    EXPECT_TRUE(log.Contains("texr Vietnamese"));
    // Showing the device's language is not a choice, so nothing may be stored before a button is
    // tapped.
    EXPECT_EQ(SettingsStore::GetString(keys::LANGUAGE_KEY), "");

    Tap("ShowSetting");
    Tap("Canvas/panelSetting/Box/ShowScrollLanguage");
    ASSERT_TRUE(Shown(home.panelScrollLanguage));
    // The path ties the button to its label: if the offered languages change order, this number
    // and the name expected below must change together.
    Tap("Canvas/panelScrollLanguage/Box/btnLanguage6");
    EXPECT_EQ(home.txtLanguage->text, "Русский");
    EXPECT_EQ(SettingsStore::GetString(keys::LANGUAGE_KEY), "Русский");
    EXPECT_FALSE(Shown(home.panelScrollLanguage));

    // The device still reports Vietnamese here, so Russian can only come from the stored choice.
    // Use the new reference from here on, not the one taken before the restart.
    MenuScreenController& again = RestartHome();
    EXPECT_EQ(again.txtLanguage->text, "Русский");
    EXPECT_TRUE(log.Contains("texr Русский"));
}

TEST_F(HomeTest, TheHomeScreensLanguageRowShowsAndClosesTheList) {
    MenuScreenController& home = LoadHome();
    home.ShowScrollLanguage();
    EXPECT_TRUE(Shown(home.panelScrollLanguage));
    home.SetTextLanguageChoiced("Ελληνικά");
    EXPECT_EQ(home.txtLanguage->text, "Ελληνικά");
    EXPECT_FALSE(Shown(home.panelScrollLanguage));
}

TEST_F(HomeTest, EveryOfferedLanguageHasItsOwnButton) {
    LoadHome();
    const auto& names = HomeLanguages();
    // A floor, so that an empty or cut-down list cannot let the loop below pass without checking
    // anything.
    ASSERT_GE(names.size(), 8u);
    auto* chooser = Object("UILanguageChoiced").GetComponent<UILanguageChoiced>();
    ASSERT_NE(chooser, nullptr);
    // This must stop the test on failure, because the loop uses one index for both lists.
    ASSERT_EQ(chooser->btnLanguage.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const auto* label =
            chooser->btnLanguage[i]->gameObject().GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, names[i]);
        // The label itself is what gets stored, so two equal names could not be told apart after a
        // restart.
        EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1) << names[i];
    }
}

}  // namespace
}  // namespace leverleap::testing
