// The simulated ad network: loads, the shown video, its reward and its close.

#include "engine/core/Time.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::AdEvent;
using engine::SimulatedAdNetwork;

// Drives a simulated ad network frame by frame and checks the order of the events it reports. The
// network helper makes one whose listener adds each event's name to the fixture's shared list, and
// the tests compare that list with what a load, a full watch or an early close must give. A video
// must be loaded before it is shown, so most tests load, wait, clear the list and only then show.
class AdNetworkTest : public HeadlessTest {
protected:
    std::vector<std::string> events;
    std::unique_ptr<SimulatedAdNetwork> Network(SimulatedAdNetwork::Fill fill) {
        auto ads = std::make_unique<SimulatedAdNetwork>(fill);
        ads->SetListener([this](AdEvent e) { events.push_back(engine::AdEventName(e)); });
        return ads;
    }
    void LoadAndWait(SimulatedAdNetwork& ads) {
        ads.LoadAd("unit");
        // The extra 0.02 s carries the frames past the load delay, so the outcome has been
        // delivered when this returns.
        StepSeconds(SimulatedAdNetwork::kLoadSeconds + 0.02);
    }
};

TEST_F(AdNetworkTest, ALoadEndsLoadedOrFailedAfterItsDelay) {
    auto ads = Network(SimulatedAdNetwork::Fill::Fill);
    ads->LoadAd("unit");
    StepSeconds(SimulatedAdNetwork::kLoadSeconds - 0.1);
    EXPECT_FALSE(ads->IsLoaded());
    StepSeconds(0.2);
    EXPECT_TRUE(ads->IsLoaded());

    auto none = Network(SimulatedAdNetwork::Fill::NoFill);
    LoadAndWait(*none);
    EXPECT_FALSE(none->IsLoaded());
    // The list is not cleared between the two networks, so the first one's success stands before
    // the second one's failure.
    EXPECT_EQ(events, (std::vector<std::string>{"OnAdLoaded", "OnAdFailedToLoad"}));
}

TEST_F(AdNetworkTest, AVideoWatchedToTheEndRewardsThenCloses) {
    auto ads = Network(SimulatedAdNetwork::Fill::Fill);
    LoadAndWait(*ads);
    events.clear();
    ads->Show();
    EXPECT_TRUE(ads->isShowing());
    EXPECT_NE(engine::GameObject::Find("AdOverlay/btnClose"), nullptr);
    engine::Time::timeScale = 0;  // the game freezes; the video counts real time
    StepSeconds(SimulatedAdNetwork::kVideoSeconds - 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAdOpening", "OnAdStarted"}));
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAdOpening", "OnAdStarted", "OnAdRewarded",
                                                "OnAdClosed"}));
    EXPECT_FALSE(ads->isShowing());
    EXPECT_FALSE(ads->IsLoaded()) << "a shown video is used up";
    // The network stops showing at once, but the overlay object is looked for only after one more
    // frame.
    Step();
    EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
}

TEST_F(AdNetworkTest, ClosingEarlyGivesNoRewardWhetherByScriptOrByTheButton) {
    for (bool byButton : {false, true}) {
        auto ads = Network(SimulatedAdNetwork::Fill::Fill);
        LoadAndWait(*ads);
        events.clear();
        ads->Show();
        StepSeconds(1);
        if (byButton)
            engine::GameObject::Find("AdOverlay/btnClose")->GetComponent<engine::Button>()->Press();
        else
            ads->Close();
        // Closed after 1 s, the video is stepped for its whole length again, so a late reward or a
        // second close would land in the list.
        StepSeconds(SimulatedAdNetwork::kVideoSeconds);
        EXPECT_EQ(events, (std::vector<std::string>{"OnAdOpening", "OnAdStarted", "OnAdClosed"}))
            << (byButton ? "button" : "script");
    }
}

TEST_F(AdNetworkTest, ShowingWithoutALoadedVideoDoesNothing) {
    auto ads = Network(SimulatedAdNetwork::Fill::Fill);
    ads->Show();
    EXPECT_FALSE(ads->isShowing());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace leverleap::testing
