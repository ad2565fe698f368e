// The order in which components hear their hooks, and what showing, hiding and destroying
// objects does to them.

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Component;
using engine::GameObject;

// Records the hooks that components hear and compares them, in order, with the expected list after
// objects are added, hidden, disabled or destroyed. All recorders write to one shared list, so
// calls from several objects keep their order among each other. Tests run frames with Step and
// collect through Calls, which also empties the list, so each comparison covers only what happened
// since the one before. Small components declared inside some tests add, destroy or throw in the
// middle of a frame, where the test body itself cannot act.
std::vector<std::string> g_calls;

// Writes every hook it hears as "name.Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { g_calls.push_back(m_label + "." + hook); }
    std::string m_label;
};

class LifecycleTest : public HeadlessTest {
protected:
    // The list is global and outlives each test, so whatever an earlier one left is dropped first.
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Calls() {
        // Copies before clearing; a call whose result is ignored simply throws away the hooks
        // heard so far.
        auto calls = g_calls;
        g_calls.clear();
        return calls;
    }
};

using Hooks = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceStartOnTheNextFrameThenUpdate) {
    GameObject& object = Make();
    object.AddComponent<Recorder>("a");
    // No frame has run yet: both hooks were called inside AddComponent.
    EXPECT_EQ(Calls(), (Hooks{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Calls(), (Hooks{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Calls(), (Hooks{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsOnTheFollowingFrame) {
    struct Spawner : Component {
        void Update() override {
            if (!spawned) gameObject().AddComponent<Recorder>("late");
            // Set on the first update so that later frames do not add another recorder.
            spawned = true;
        }
        bool spawned = false;
    };
    Make().AddComponent<Spawner>();
    Step();
    // The newcomer misses the rest of the frame it was added in, LateUpdate included.
    EXPECT_EQ(Calls(), (Hooks{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Calls(), (Hooks{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenShown) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", &parent.transform());
    parent.SetActive(false);
    // The child itself was never switched off; its hidden parent is enough to hold back Awake.
    child.AddComponent<Recorder>("c");
    Step();
    EXPECT_TRUE(Calls().empty());

    parent.SetActive(true);
    EXPECT_EQ(Calls(), (Hooks{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    // Shown and hidden again with no frame in between, the component hears OnDisable at once but
    // has not yet had its Start.
    EXPECT_EQ(Calls(), (Hooks{"c.OnDisable"}));
    Step();
    EXPECT_TRUE(Calls().empty()) << "a hidden object gets no Start and no Update";
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesButNotItsObject) {
    auto& recorder = Make().AddComponent<Recorder>("r");
    Step();
    Calls();
    recorder.SetEnabled(false);
    Step();
    EXPECT_EQ(Calls(), (Hooks{"r.OnDisable"}));
    recorder.SetEnabled(true);
    Step();
    // Coming back brings OnEnable again, but neither Awake nor Start, which were heard before the
    // component was disabled.
    EXPECT_EQ(Calls(), (Hooks{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ABatchWakesItsComponentsAfterTheirFieldsAreSet) {
    struct Reads : Component {
        int value = 0;
        // Starts at -1 so that "not awake yet" can be told from an Awake that saw the default 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Reads* reads = nullptr;
    {
        // Holds back Awake until the end of this block. Without it Awake would run inside
        // AddComponent and see 0 instead of 7.
        engine::AwakeBatch batch;
        reads = &Make().AddComponent<Reads>();
        reads->value = 7;  // as the editor would
        EXPECT_EQ(reads->seenInAwake, -1);
    }
    EXPECT_EQ(reads->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    struct Destroyer : Component {
        engine::GameObject* victim = nullptr;
        void Update() override {
            if (victim) engine::Destroy(*victim);
            // Cleared at once, since the object is gone after this frame and must not be touched
            // in the next.
            victim = nullptr;
        }
    };
    GameObject& parent = Make("parent");
    parent.AddComponent<Recorder>("p");
    Make("child", &parent.transform()).AddComponent<Recorder>("c");
    auto& destroyer = Make("destroyer").AddComponent<Destroyer>();
    destroyer.victim = &parent;
    engine::Ref<GameObject> ref(parent);
    Calls();
    Step();
    // Both LateUpdate calls come after the Destroy made during Update. At the end of the frame the
    // child gets its OnDisable and OnDestroy before the parent gets either.
    EXPECT_EQ(Calls(),
              (Hooks{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                     "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}))
        << "the destroyed objects still finish the frame they were destroyed in";
    EXPECT_FALSE(ref);
    // Only the parent was passed to Destroy; the child went with it.
    EXPECT_EQ(engine::GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, ApplicationEventsReachLiveComponents) {
    Make().AddComponent<Recorder>("live");
    auto& off = Make().AddComponent<Recorder>("off");
    off.SetEnabled(false);
    // Drops the hooks from setting up, among them the OnDisable of the component just switched
    // off.
    Calls();
    engine::Application::QueuePause(true);
    Step();
    engine::Application::QueuePause(false);
    Step();
    engine::Application::Quit();
    Step();
    auto calls = Calls();
    // The first step delivers only Pause. The second brings Resume and then the Start that was
    // still owed, with a full frame. The third runs its whole frame before Quit is heard.
    EXPECT_EQ(calls, (Hooks{"live.Pause", "live.Resume", "live.Start", "live.Update",
                            "live.LateUpdate", "live.Update", "live.LateUpdate", "live.Quit"}))
        << "while paused the game does not run; the disabled component hears nothing";
    EXPECT_TRUE(runner.loop().hasQuit());
}

TEST_F(LifecycleTest, AnExceptionInOneComponentDoesNotStopTheOthers) {
    // Announced up front, because the exception thrown below ends up in the log as an error.
    ExpectErrors();
    struct Throws : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Make("bad").AddComponent<Throws>();
    Make("good").AddComponent<Recorder>("good");
    Calls();
    Step();
    EXPECT_EQ(Calls(), (Hooks{"good.Start", "good.Update", "good.LateUpdate"}));
    // The logged line names the hook, the object and the exception's own text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update on 'bad': boom"));
}

TEST_F(LifecycleTest, DereferencingADestroyedRefThrowsInsteadOfCrashing) {
    GameObject& object = Make();
    auto& recorder = object.AddComponent<Recorder>("r");
    engine::Ref<Recorder> ref(recorder);
    // A Ref to a derived component converts to one of its base, and both must notice the
    // destruction.
    engine::Ref<Component> base = ref;
    EXPECT_EQ(ref.get(), &recorder);
    EXPECT_TRUE(base == ref.get());
    engine::Destroy(object);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    // From here on recorder refers to a destroyed component, so the checks below go through the
    // refs alone.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->IsEnabled(), engine::NullReference);
}

}  // namespace
}  // namespace leverleap::testing
