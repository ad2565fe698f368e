// The frame's walks over the components: what hooks that add, show, hide, move or destroy
// components in the middle of a walk change for the rest of it, and which hooks a component
// type is called for.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Component;
using engine::GameObject;
using Hooks = std::vector<std::string>;

// The log the components here share. It is cleared before each test and by each Frame(), so an
// expected list holds one frame's calls in order.
Hooks g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the callback sets off is logged behind this Update, as
        // in a.Update, b.OnDisable.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    std::function<void()> onUpdate;

protected:
    void Note(const char* hook) { g_calls.push_back(m_label + "." + hook); }

private:
    std::string m_label;
};

class FrameLoopTest : public HeadlessTest {
protected:
    void SetUp() override { g_calls.clear(); }
    // Returns a copy of the log, so a result stays valid when the next frame clears it.
    Hooks Frame() {
        g_calls.clear();
        Step();
        return g_calls;
    }
};

// Adds a recorder "x" to a target object from one of its hooks, once.
struct Spawner : Component {
    enum When { kInStart, kInUpdate } when = kInStart;
    // A function rather than a reference, so that a new object is made in the middle of the walk
    // and not beforehand.
    std::function<GameObject&()> target;
    void Start() override {
        if (when == kInStart) Spawn();
    }
    void Update() override {
        if (when == kInUpdate) Spawn();
    }
    void Spawn() {
        if (!target) return;
        target().AddComponent<Recorder>("x");
        // Clearing the target is what makes the spawn happen once, as Update comes back every
        // frame.
        target = nullptr;
    }
};

TEST_F(FrameLoopTest, AComponentAddedInAWalkIsVisitedOnlyIfTheWalkHasNotPassedItsObject) {
    struct Case {
        const char* name;
        Spawner::When when;
        const char* target;  // "first", "spawner", "last", or a new object
        Hooks frame1, frame2;
    };
    // The objects are walked in the order first, spawner, last, with one whole walk each for
    // Start, Update and LateUpdate. The spawner logs nothing itself. A component added behind the
    // Start walk waits for the next frame's, and gets no Update until then: in the last case its
    // object is still ahead in the Update walk, but Start is over, so x first appears in the
    // second frame.
    const Case cases[] = {
        {"in Start, on a later object",
         Spawner::kInStart,
         "last",
         {"f.Start", "l.Start", "x.Start", "f.Update", "l.Update", "x.Update", "f.LateUpdate",
          "l.LateUpdate", "x.LateUpdate"},
         {"f.Update", "l.Update", "x.Update", "f.LateUpdate", "l.LateUpdate", "x.LateUpdate"}},
        {"in Start, on its own object",
         Spawner::kInStart,
         "spawner",
         {"f.Start", "x.Start", "l.Start", "f.Update", "x.Update", "l.Update", "f.LateUpdate",
          "x.LateUpdate", "l.LateUpdate"},
         {"f.Update", "x.Update", "l.Update", "f.LateUpdate", "x.LateUpdate", "l.LateUpdate"}},
        {"in Start, on an object already passed",
         Spawner::kInStart,
         "first",
         {"f.Start", "l.Start", "f.Update", "l.Update", "f.LateUpdate", "l.LateUpdate"},
         {"x.Start", "f.Update", "x.Update", "l.Update", "f.LateUpdate", "x.LateUpdate",
          "l.LateUpdate"}},
        {"in Start, on a new object",
         Spawner::kInStart,
         "new",
         {"f.Start", "l.Start", "f.Update", "l.Update", "f.LateUpdate", "l.LateUpdate"},
         {"x.Start", "f.Update", "l.Update", "x.Update", "f.LateUpdate", "l.LateUpdate",
          "x.LateUpdate"}},
        {"in Update, on a later object",
         Spawner::kInUpdate,
         "last",
         {"f.Start", "l.Start", "f.Update", "l.Update", "f.LateUpdate", "l.LateUpdate"},
         {"x.Start", "f.Update", "l.Update", "x.Update", "f.LateUpdate", "l.LateUpdate",
          "x.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty runtime, or the objects of the case before would appear
        // in its lists.
        engine::ResetRuntime();
        GameObject& first = Make("first");
        first.AddComponent<Recorder>("f");
        GameObject& spawnerObject = Make("spawner");
        auto& spawner = spawnerObject.AddComponent<Spawner>();
        GameObject& last = Make("last");
        last.AddComponent<Recorder>("l");
        const std::string target = c.target;
        spawner.when = c.when;
        // The target's name is copied and the objects are captured by reference, which is enough
        // because the function is called and dropped within this round of the loop.
        spawner.target = [&, target]() -> GameObject& {
            if (target == "first") return first;
            if (target == "spawner") return spawnerObject;
            if (target == "last") return last;
            return Make("new");
        };
        EXPECT_EQ(Frame(), c.frame1);
        EXPECT_EQ(Frame(), c.frame2);
        Hooks steady = c.frame2;
        // Start comes once, so a third frame equals the second without it. In the first two cases
        // x started in the first frame and nothing is erased.
        std::erase(steady, "x.Start");
        EXPECT_EQ(Frame(), steady) << "and so on, once the lists have settled";
    }
}

TEST_F(FrameLoopTest, ShowingAndHidingInUpdateTakesEffectForTheRestOfTheFrame) {
    struct Case {
        const char* name;
        std::function<void(Recorder& a, Recorder& b)> setUp;  // before the frame
        std::function<void(Recorder& a, Recorder& b)> inAsUpdate;
        Hooks frame;
    };
    // The changes differ in when they bite. Disabling calls OnDisable at once and drops the hooks
    // still to come, while destroying waits for the end of the frame, so b gets its Update and
    // LateUpdate first and OnDisable last.
    const Case cases[] = {
        {"a later component disabled: no Update, no LateUpdate",
         nullptr,
         [](Recorder&, Recorder& b) { b.SetEnabled(false); },
         {"a.Update", "b.OnDisable", "a.LateUpdate"}},
        {"its own object hidden: no LateUpdate",
         nullptr,
         [](Recorder& a, Recorder&) { a.gameObject().SetActive(false); },
         {"a.Update", "a.OnDisable", "b.Update", "b.LateUpdate"}},
        {"a started component shown again: its Update runs this frame",
         [](Recorder&, Recorder& b) { b.SetEnabled(false); },
         [](Recorder&, Recorder& b) { b.SetEnabled(true); },
         {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"a later component destroyed: it finishes the frame",
         nullptr,
         [](Recorder&, Recorder& b) { engine::Destroy(b.gameObject()); },
         {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetRuntime();
        auto& a = Make("a").AddComponent<Recorder>("a");
        auto& b = Make("b").AddComponent<Recorder>("b");
        // Starting both beforehand keeps Start out of the expected lists, and lets the third case
        // show a component that has already started.
        Step();  // both started
        if (c.setUp) c.setUp(a, b);
        // The action must not be repeated in the later frames, when b may have been destroyed and
        // its reference no longer valid.
        bool once = true;
        a.onUpdate = [&] {
            if (once) c.inAsUpdate(a, b);
            once = false;
        };
        EXPECT_EQ(Frame(), c.frame);
        Step(3);  // the next frames walk what is left, nothing freed
    }
}

TEST_F(FrameLoopTest, AComponentNeverEnabledStartsTheFrameAfterItIsFirstEnabled) {
    auto& a = Make("a").AddComponent<Recorder>("a");
    auto& b = Make("b").AddComponent<Recorder>("b");
    // Disabled before its first frame, b has never started. When a enables it during Update, the
    // Start walk is already over, so it gets nothing that frame. A component that had started
    // before would get its Update at once, as the test above shows.
    b.SetEnabled(false);
    Step(2);
    a.onUpdate = [&] { b.SetEnabled(true); };
    EXPECT_EQ(Frame(), (Hooks{"a.Update", "a.LateUpdate"}));
    EXPECT_EQ(Frame(), (Hooks{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(FrameLoopTest, AnObjectKeptAcrossLoadsIsWalkedFirstFromTheNextFrame) {
    auto& a = Make("a").AddComponent<Recorder>("a");
    Make("b").AddComponent<Recorder>("b");
    Step();
    bool kept = false;
    // The kept object is made during the Update walk and gets no hook in that frame. From the next
    // one it comes before a and b although it was made last, whereas an ordinary new object would
    // come after them.
    a.onUpdate = [&] {
        if (kept) return;
        kept = true;
        engine::DontDestroyOnLoad(Make("kept"));
        GameObject::Find("kept")->AddComponent<Recorder>("k");
    };
    EXPECT_EQ(Frame(), (Hooks{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(Frame(), (Hooks{"k.Start", "k.Update", "a.Update", "b.Update", "k.LateUpdate",
                              "a.LateUpdate", "b.LateUpdate"}));
}

// A scene loaded after an odd or an even number of frames steps its physics at the same
// frames: its first fixed step comes one step's time after it starts.
TEST_F(FrameLoopTest, ANewSceneStepsItsPhysicsAtTheSameFramesHoweverLongTheLastOneRan) {
    engine::SceneManager::RegisterBuilder("FrameLoopTestEmpty", [](engine::Scene&) {});
    std::vector<std::vector<long>> stepsSeen;
    // An odd and an even number of frames, because the physics steps every second frame. Time left
    // over from the old scene would shift the pattern in one of the two runs.
    for (int before : {3, 4}) {
        Step(before);
        engine::SceneManager::LoadScene("FrameLoopTestEmpty");
        Step();  // the load happens at this frame's end
        std::vector<long> steps;
        for (int frame = 0; frame < 4; ++frame) {
            // The count runs on across scenes, so each frame's steps are taken as a difference: 0,
            // 1, 0, 1 means a step in the second and fourth frames.
            const long was = runner.loop().fixedStepCount();
            Step();
            steps.push_back(runner.loop().fixedStepCount() - was);
        }
        stepsSeen.push_back(steps);
    }
    EXPECT_EQ(stepsSeen[0], (std::vector<long>{0, 1, 0, 1}));
    EXPECT_EQ(stepsSeen[1], stepsSeen[0]);
}

// Only the hooks a type declares are called; one it declares where the engine cannot see it
// (private), or inherits from a class that declares it, still is.
class OnlyLateUpdate : public Component {
public:
    void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
};
// The override is private here but still reached, since a virtual call through the base checks
// access against the base's declaration.
class HiddenLateUpdate : public Component {
    void LateUpdate() override { g_calls.push_back("hidden.LateUpdate"); }
};
// Declares no hook of its own, so its calls show that those of Recorder are found through the
// derived type.
class InheritsHooks : public Recorder {
public:
    InheritsHooks() : Recorder("inherits") {}
};
class OnlyStart : public Component {
public:
    void Start() override { g_calls.push_back("start.Start"); }
};

TEST_F(FrameLoopTest, EveryHookATypeDeclaresOrInheritsIsCalled) {
    Make().AddComponent<OnlyLateUpdate>();
    Make().AddComponent<HiddenLateUpdate>();
    Make().AddComponent<InheritsHooks>();
    Make().AddComponent<OnlyStart>();
    // The kind of hook orders the calls first, and the order in which the objects were made
    // decides within each kind. That is why inherits, made third, leads the list with its Start
    // yet ends it with its LateUpdate.
    EXPECT_EQ(Frame(), (Hooks{"inherits.Start", "start.Start", "inherits.Update", "late.LateUpdate",
                              "hidden.LateUpdate", "inherits.LateUpdate"}));
    EXPECT_EQ(Frame(), (Hooks{"inherits.Update", "late.LateUpdate", "hidden.LateUpdate",
                              "inherits.LateUpdate"}));
    EXPECT_EQ(Component::HooksOf<OnlyLateUpdate>(),
              static_cast<unsigned char>(Component::kLateUpdateHook));
    // The hooks that Component itself declares do not count, or every type would seem to want them
    // all.
    EXPECT_EQ(Component::HooksOf<Component>(), 0);
}

// Never ends by itself, so it goes away only when it is stopped or its owner does. The counter is
// held by reference and must outlive the routine.
engine::Routine Count(int& resumed) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumed;
    }
}
// Resumes once and then finishes, the case of a list of routines that empties by itself.
engine::Routine OneFrame(int& resumed) {
    co_await engine::NextFrame();
    ++resumed;
}

// The routine step is skipped while no component has a routine: every way a list of routines
// empties or goes away must be counted, or routines started later would never resume.
TEST_F(FrameLoopTest, RoutinesStartedAfterOthersEndedOrWereDroppedStillResume) {
    int resumed = 0;
    auto& owner = Make("owner").AddComponent<Recorder>("o");
    auto& other = Make("other").AddComponent<Recorder>("p");
    Step();
    owner.StartRoutine(OneFrame(resumed));
    Step(3);
    EXPECT_EQ(resumed, 1) << "ended by itself";
    EXPECT_EQ(Component::routineOwnerCount(), 0);

    owner.StartRoutine(Count(resumed));
    other.StartRoutine(Count(resumed));
    // Owners are counted, not routines: two components with one routine each make 2.
    EXPECT_EQ(Component::routineOwnerCount(), 2);
    // The owner's routine is dropped before it ever resumes, so only the other's raises the
    // counter, from 1 to 2.
    owner.StopAllRoutines();
    engine::Destroy(other.gameObject());  // dropped with its component
    Step();
    EXPECT_EQ(resumed, 2) << "the other's routine resumed once in the frame it was destroyed";
    EXPECT_EQ(Component::routineOwnerCount(), 0);

    // Started from an Update, while no routine existed.
    bool started = false;
    // The flag keeps a new routine from being started in each of the three frames, which would
    // push the counter past 3.
    owner.onUpdate = [&] {
        if (!started) owner.StartRoutine(OneFrame(resumed));
        started = true;
    };
    Step(3);
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(Component::routineOwnerCount(), 0);

    // An endless routine, so the count can return to 0 only through the reset. The owner goes with
    // its scene and must not be used afterwards.
    owner.StartRoutine(Count(resumed));
    engine::ResetRuntime();
    EXPECT_EQ(Component::routineOwnerCount(), 0) << "unloaded with its scene";
}

}  // namespace
}  // namespace leverleap::testing
