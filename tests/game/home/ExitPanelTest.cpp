// The exit panel: no closes it and frees Escape again; yes reports the session once and quits.

#include "engine/core/Application.h"
#include "game/home/ExitPanelController.h"
#include "game/home/HomeFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Presses the exit panel's buttons in a headless home scene, then reads back the event log, the
// stored counters and the quit request. Yes takes the session's counts before clearing them: the
// event holds 4 and 2 while the store ends at 0. Quitting is a request that the test can read, so
// the checks still run after it.
TEST_F(HomeTest, YesReportsTheSessionOnceResetsItsCountersAndQuits) {
    SettingsStore::SetInt(keys::die_count_session, 4);
    SettingsStore::SetInt(keys::revive_count_session, 2);
    MenuScreenController& home = LoadHome();
    PressEscape();
    ASSERT_TRUE(Shown(home.exitPanel));
    Tap("Canvas/exitPanel/Box/YesButtonClick");
    const auto quits = Events("quit_game");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"]["die_count"], 4);
    EXPECT_EQ(quits[0]["params"]["revive_count"], 2);
    EXPECT_TRUE(log.Contains("die Sesion14 revive Sesion12"));
    EXPECT_EQ(SettingsStore::GetInt(keys::die_count_session), 0);
    EXPECT_EQ(SettingsStore::GetInt(keys::revive_count_session), 0);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(HomeTest, NoClosesThePanelAndEscapeOpensItAgain) {
    MenuScreenController& home = LoadHome();
    PressEscape();
    ASSERT_TRUE(Shown(home.exitPanel));
    Tap("Canvas/exitPanel/Box/NoButtonClick");
    EXPECT_FALSE(Shown(home.exitPanel));
    // The flag has to drop together with the panel. The second Escape then shows that nothing left
    // over from the first one keeps the panel shut.
    EXPECT_FALSE(home.isShowPopupPanel);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_TRUE(Events("quit_game").empty());
    PressEscape();
    EXPECT_TRUE(Shown(home.exitPanel));
}

}  // namespace
}  // namespace leverleap::testing
