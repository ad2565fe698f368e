// The revive by a rewarded video on the game-over screen: a video watched to the end
// reloads the level in the revived state; one closed early declines the revive; with no
// video the screen says so and the offer stays.

#include <memory>

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/home/MainController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SimulatedAdNetwork;

// Each test goes the same way: the offer is brought up with a chosen fill, the button is tapped,
// and the video's outcome is then driven by hand through `ads`.
class Revive : public GamePlayTest {
protected:
    /// The level with an ad network that fills or not, played until the revive offer
    /// shows after a death on a reached lever.
    void DieWithTheReviveOffer(SimulatedAdNetwork::Fill fill) {
        // The raw pointer is taken before the move, because the service owns the network
        // afterwards and the tests still have to steer it.
        auto owned = std::make_unique<SimulatedAdNetwork>(fill);
        ads = owned.get();
        engine::Services::SetAds(std::move(owned));
        PastTheTutorial();
        LoadLevel();  // 1.5 s: the first video has had its second to load
        // A score above zero is needed: a death at 0 goes straight to the retry with no offer. The
        // first test also expects this 2 back after the reload.
        game().score = 2;
        EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
        // The game-over panel comes 1.2 s after the death and the offer 0.3 s later, so 1.6 s
        // leaves 0.1 s to spare.
        StepSeconds(1.6);
        ASSERT_TRUE(Shown("Canvas/GameOverPanel/reviveButtonPanel"));
    }
    void PressRevive() {
        // The tap lands on the button's screen point, with a frame after the press and another
        // after the release so that each is processed in turn.
        auto at = engine::EventSystem::ScreenPointOf(
            Object("Canvas/GameOverPanel/reviveButtonPanel/revButt"));
        ASSERT_TRUE(at.has_value());
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    static bool Shown(const char* path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
    static float Ring() {
        auto* ring = Object("Canvas/GameOverPanel/reviveButtonPanel/reviveLoadingImage")
                         .GetComponent<engine::Image>();
        // It throws because a fatal gtest assertion cannot be used in a function that returns a
        // value.
        if (!ring) throw std::runtime_error("no countdown ring");
        return ring->fillAmount;
    }

    SimulatedAdNetwork* ads = nullptr;
};

TEST_F(Revive, AVideoWatchedToTheEndReloadsTheLevelInTheRevivedState) {
    DieWithTheReviveOffer(SimulatedAdNetwork::Fill::Fill);
    // Both references are compared after the reload: `first` must have gone empty with the old
    // level, while `holder` must still be the same controller.
    engine::Ref<Game> first = Game::instance;
    engine::Ref<MainController> holder = MainController::instance;
    PressRevive();
    ASSERT_TRUE(ads->isShowing());
    EXPECT_TRUE(MainController::instance->checkAd);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    const float ring = Ring();
    StepSeconds(1);
    EXPECT_EQ(Ring(), ring) << "the countdown stands still while the video plays";

    ads->Finish();
    Step(3);
    EXPECT_FALSE(first);
    ASSERT_TRUE(Game::instance);
    EXPECT_TRUE(game().isRevived);
    EXPECT_EQ(GameDataController::dataController->GetPlayerReviveScore(), 2);
    EXPECT_EQ(game().score, 2) << "the levers he had reached";
    auto* scoreText = Object("Canvas/scoreText").GetComponent<engine::Text>();
    ASSERT_NE(scoreText, nullptr);
    EXPECT_EQ(scoreText->text, "2") << "shown from the start of the revived run";
    EXPECT_EQ(MainController::instance, holder);
    EXPECT_FALSE(MainController::instance->checkAd);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The count includes the load made by LoadLevel, so 2 leaves exactly one for the revive.
    EXPECT_EQ(engine::SceneManager::loadCount(), 2) << "one reload";
}

TEST_F(Revive, AVideoClosedEarlyDeclinesTheReviveAfterATenthOfASecond) {
    DieWithTheReviveOffer(SimulatedAdNetwork::Fill::Fill);
    engine::Ref<Game> first = Game::instance;
    PressRevive();
    ASSERT_TRUE(ads->isShowing());
    ads->Close();
    // No frame has run since Close, so the close itself must restore the time scale and clear the
    // flag.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(MainController::instance->checkAd);
    // Five frames fall short of the tenth of a second, so the offer still stands; the 0.1 s after
    // them carries it past the decline.
    Step(5);
    EXPECT_TRUE(Shown("Canvas/GameOverPanel/reviveButtonPanel"));
    StepSeconds(0.1);
    EXPECT_FALSE(Shown("Canvas/GameOverPanel/reviveButtonPanel"));
    EXPECT_TRUE(Shown("Canvas/GameOverPanel/retryButtonPanel"));
    EXPECT_EQ(Game::instance, first);
    EXPECT_FALSE(GameDataController::dataController->GetIsRevived());
}

TEST_F(Revive, WithNoVideoTheScreenSaysSoAndTheOfferKeepsCountingDown) {
    DieWithTheReviveOffer(SimulatedAdNetwork::Fill::NoFill);
    EXPECT_FALSE(Shown("Canvas/videoNotAvailableText"));
    // The ring empties over 3 s, so the half second below should take about 0.17 off this reading.
    const float ring = Ring();
    PressRevive();
    EXPECT_FALSE(ads->isShowing());
    EXPECT_TRUE(Shown("Canvas/videoNotAvailableText"));
    EXPECT_TRUE(Shown("Canvas/GameOverPanel/reviveButtonPanel"));
    StepSeconds(0.5);
    EXPECT_LT(Ring(), ring);
    EXPECT_FALSE(GameDataController::dataController->GetIsRevived());
}

}  // namespace
}  // namespace leverleap::testing
