// The scene's event bus: who runs, in what order, how often, and what a post sees.

#include "game/core/EventDispatcher.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::GameObject;

// A listener whose calls are recorded by name, so that identity-based removal can be shown.
struct Listener : engine::Component {
    std::vector<std::string>* trace = nullptr;
    std::string label;
    // The -1 is the fallback handed to PayloadInt, so a post without a payload leaves "A:-1" in
    // the trace and a post of 7 leaves "A:7".
    void OnEvent(const EventPayload& payload) {
        trace->push_back(label + ":" + std::to_string(PayloadInt(payload, -1)));
    }
    // Each call builds a new EventCallback from the same object and method. Removal in these tests
    // passes such a fresh copy, so it works only because the bus compares what a callback points
    // at, not which copy it is.
    EventCallback callback() { return EventCallback(this, &Listener::OnEvent); }
};

class EventDispatcherTest : public HeadlessTest {
protected:
    std::vector<std::string> trace;
    // The label serves as both the object's name and the prefix in the trace. All listeners write
    // into the fixture's one trace, so its order is the order of the calls across listeners.
    Listener& MakeListener(const std::string& label) {
        auto& l = Make(label).AddComponent<Listener>();
        l.trace = &trace;
        l.label = label;
        return l;
    }
    EventDispatcher& bus() { return EventDispatcher::Instance(); }
};

TEST_F(EventDispatcherTest, ThePostRunsTheChainInOrderWithItsDuplicates) {
    auto& a = MakeListener("A");
    auto& b = MakeListener("B");
    bus().RegisterListener(EventID::NotiHeroes, a.callback());
    bus().RegisterListener(EventID::NotiHeroes, b.callback());
    bus().RegisterListener(EventID::NotiHeroes, a.callback());
    bus().PostEvent(EventID::NotiHeroes, 7);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:7", "B:7", "A:7"}));

    trace.clear();
    // The chain is A, B, A here. Dropping the last A leaves A, B, while dropping the first would
    // leave B, A and the trace below would come out reversed.
    bus().RemoveListener(EventID::NotiHeroes, a.callback());  // the last A goes
    bus().PostEvent(EventID::NotiHeroes);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:-1", "B:-1"}));
}

TEST_F(EventDispatcherTest, AnEmptiedChainIsRemovedByThePostAndUnknownIdsStayUnknown) {
    auto& a = MakeListener("A");
    // Posting to an id nobody registered for must not create an entry as a side effect.
    bus().PostEvent(EventID::OnPlayerDie);
    EXPECT_FALSE(bus().HasEntry(EventID::OnPlayerDie));

    bus().RegisterListener(EventID::OnPlayerDie, a.callback());
    bus().RemoveListener(EventID::OnPlayerDie, a.callback());
    // Removing the last listener leaves an empty entry behind; it is the next post that erases it.
    // The order of these checks matters, because the post between them changes the answer.
    EXPECT_TRUE(bus().HasEntry(EventID::OnPlayerDie));
    bus().PostEvent(EventID::OnPlayerDie);
    EXPECT_FALSE(bus().HasEntry(EventID::OnPlayerDie));
    EXPECT_TRUE(trace.empty());

    // Removing what was never there changes nothing.
    bus().RemoveListener(EventID::Revive, a.callback());
    bus().RemoveListener(EventID::OnPlayerDie, a.callback());
    EXPECT_FALSE(bus().HasEntry(EventID::Revive));
}

// The first post runs only the outer callback, which appends C. The second post starts with the
// outer callback and one C, so C runs once, and the C appended during that post must wait. That
// gives one "C:-1" and an outer count of 2, although C has been registered twice by then.
TEST_F(EventDispatcherTest, APostWorksOnTheChainAsItWasWhenItBegan) {
    auto& c = MakeListener("C");
    int outer = 0;
    EventCallback registersC(
        [&](const EventPayload&) {
            ++outer;
            bus().RegisterListener(EventID::OnPlayerLandOnLever1, c.callback());
        },
        &outer);
    bus().RegisterListener(EventID::OnPlayerLandOnLever1, registersC);
    bus().PostEvent(EventID::OnPlayerLandOnLever1);
    EXPECT_TRUE(trace.empty()) << "C joined during the post";
    bus().PostEvent(EventID::OnPlayerLandOnLever1);
    EXPECT_EQ(trace, (std::vector<std::string>{"C:-1"}));
    EXPECT_EQ(outer, 2);
}

TEST_F(EventDispatcherTest, PostsNestAndAFailingCallbackEndsThePost) {
    auto& a = MakeListener("A");
    // The inner post happens while the outer one is still running its chain, so the bus must allow
    // PostEvent to be entered again from a callback.
    bus().RegisterListener(EventID::OnPlayerJumpOutLever0, EventCallback([&](const EventPayload&) {
                               bus().PostEvent(EventID::NewPlayerRandom, 3);
                           }));
    bus().RegisterListener(EventID::NewPlayerRandom, a.callback());
    bus().PostEvent(EventID::OnPlayerJumpOutLever0);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:3"}));

    trace.clear();
    bus().RegisterListener(EventID::UpdateDailyReward, EventCallback([](const EventPayload&) {
                               throw std::runtime_error("x");
                           }));
    // A is registered after the callback that throws, so it is the one that would run if the post
    // went on. The empty trace shows that the exception leaves the post at once and reaches the
    // caller.
    bus().RegisterListener(EventID::UpdateDailyReward, a.callback());
    EXPECT_THROW(bus().PostEvent(EventID::UpdateDailyReward), std::runtime_error);
    EXPECT_TRUE(trace.empty());
}

TEST_F(EventDispatcherTest, TheFirstUseMakesTheDispatcherAndASecondOneRemovesItself) {
    // HasInstance only asks, while Instance creates. This check has to come before anything
    // touches the bus, or it would find a dispatcher already made.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    auto& a = MakeListener("A");
    EventDispatcherExtension::RegisterListener(a, EventID::SetSkinPlayerHero, a.callback());
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_NE(GameObject::Find("Singleton - EventDispatcher"), nullptr);

    GameObject& placed = Make("PlacedDispatcher");
    placed.AddComponent<EventDispatcher>();
    // The second dispatcher's object is looked up only after a frame has run, which gives its
    // removal time to take effect.
    Step();
    EXPECT_EQ(GameObject::Find("PlacedDispatcher"), nullptr);
    EventDispatcherExtension::PostEvent(a, EventID::SetSkinPlayerHero);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:-1"})) << "the first keeps its registrations";
}

TEST_F(EventDispatcherTest, RegistrationsDieWithTheScene) {
    engine::SceneManager::RegisterBuilder("Level", [](engine::Scene&) {});
    auto& a = MakeListener("A");
    EventDispatcherExtension::RegisterListener(a, EventID::OnPlayerDie, a.callback());
    engine::SceneManager::LoadScene("Level");
    Step();
    // This must be asked before the next line, whose Instance call makes a fresh dispatcher. That
    // new one knows nothing of the listener registered before the load.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EXPECT_FALSE(EventDispatcher::Instance().HasEntry(EventID::OnPlayerDie));
}

}  // namespace
}  // namespace leverleap::testing
