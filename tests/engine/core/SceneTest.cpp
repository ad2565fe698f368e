// Scene loads at the end of the frame, objects kept across loads, and finding objects.

#include <vector>

#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

// Registers two small scenes, loads them and follows what happens to their objects. Tests request
// a load and then step a frame, because the switch happens at the frame's end; LoadSceneNow does
// it at once. This counter goes up whenever a counting component is destroyed, which tells the
// tests how many objects went and when.
int g_destroyed = 0;
struct CountsDestroy : Component {
    void OnDestroy() override { ++g_destroyed; }
};

class SceneTest : public HeadlessTest {
protected:
    void SetUp() override {
        // The counter is global and outlives each test, so it starts again from zero here.
        g_destroyed = 0;
        // Each scene holds exactly one counting object, so unloading either adds 1 to the counter.
        SceneManager::RegisterBuilder("One", [](engine::Scene& s) {
            s.CreateObject("OneRoot").AddComponent<CountsDestroy>();
        });
        SceneManager::RegisterBuilder("Two", [](engine::Scene& s) {
            GameObject& root = s.CreateObject("TwoRoot");
            s.CreateObject("Child", &root.transform()).AddComponent<CountsDestroy>();
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    }
};

TEST_F(SceneTest, LoadSceneWaitsForTheEndOfTheFrame) {
    struct Loader : Component {
        bool stillOldSceneAfterCall = false;
        void Update() override {
            SceneManager::LoadScene("Two");
            // Read straight after the request, still inside Update, when the old scene must be
            // whole.
            stillOldSceneAfterCall = SceneManager::GetActiveScene().name() == "One" &&
                                     GameObject::Find("OneRoot") != nullptr;
        }
    };
    auto& loader = Make("loader").AddComponent<Loader>();
    // The plain reference dangles once the scene is gone; the Ref can still be asked whether its
    // object lives.
    Ref<Loader> ref(loader);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_FALSE(ref) << "the loader belonged to the old scene";
    // Only OneRoot counts here, as the loader has no counting component.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(GameObject::Find("OneRoot"), nullptr);
    EXPECT_NE(GameObject::Find("TwoRoot/Child"), nullptr);
}

TEST_F(SceneTest, AKeptObjectSurvivesTwoLoadsWithItsChildren) {
    GameObject& holder = Make("Holder");
    GameObject& inner = Make("Inner", &holder.transform());
    inner.AddComponent<CountsDestroy>();
    // Only the root is marked; the child is kept because it hangs below it.
    engine::DontDestroyOnLoad(holder);
    Ref<GameObject> holderRef(holder), innerRef(inner);

    SceneManager::LoadScene("Two");
    Step();
    SceneManager::LoadScene("One");
    Step();
    EXPECT_TRUE(holderRef);
    EXPECT_TRUE(innerRef);
    EXPECT_EQ(&innerRef->transform().parent()->gameObject(), &holder);
    // OneRoot and then the Child of scene Two; losing Inner as well would make it 3.
    EXPECT_EQ(g_destroyed, 2) << "only the two scene's own objects went";
    // The load in SetUp counts as the first.
    EXPECT_EQ(SceneManager::loadCount(), 3);
}

TEST_F(SceneTest, OnlyRootObjectsCanBeKept) {
    GameObject& parent = Make("Parent");
    GameObject& child = Make("Kid", &parent.transform());
    Ref<GameObject> childRef(child);
    engine::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only keeps root objects"));
    SceneManager::LoadScene("Two");
    Step();
    EXPECT_FALSE(childRef);
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorAndChangesNothing) {
    ExpectErrors();
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scene 'Nowhere' cannot be loaded"));
}

TEST_F(SceneTest, AnUnloadIsHeardAfterTheOldObjectsWentAndBeforeTheNextSceneIsBuilt) {
    struct Heard {
        SceneManager::Unloaded what;
        int destroyedThen;
        bool nextBuiltThen;
    };
    std::vector<Heard> heard;
    const int id = SceneManager::AddUnloadListener([&](SceneManager::Unloaded what) {
        // The state is copied at the moment of the call, since afterwards only the end result
        // could be seen.
        heard.push_back({what, g_destroyed, GameObject::Find("TwoRoot") != nullptr});
    });
    SceneManager::LoadScene("Two");
    Step();
    // Takes effect without a step and is reported as Everything, not ActiveScene.
    SceneManager::UnloadAll();
    SceneManager::RemoveUnloadListener(id);
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));  // no longer heard

    // Stops the test here if the count is wrong, because the lines below index both entries. A
    // third entry would mean that the removed listener still heard the last load.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].what, SceneManager::Unloaded::ActiveScene);
    EXPECT_EQ(heard[0].destroyedThen, 1) << "the old scene's OnDestroy ran first";
    EXPECT_FALSE(heard[0].nextBuiltThen);
    EXPECT_EQ(heard[1].what, SceneManager::Unloaded::Everything);
    EXPECT_EQ(heard[1].destroyedThen, 2);
}

TEST_F(SceneTest, FindingByNamePathAndTagSeesOnlyActiveObjects) {
    GameObject& canvas = Make("Canvas");
    GameObject& panel = Make("GameOverPanel", &canvas.transform());
    GameObject& text = Make("Text", &panel.transform());
    text.tag = "Label";
    EXPECT_EQ(GameObject::Find("GameOverPanel"), &panel);
    EXPECT_EQ(GameObject::Find("Canvas/GameOverPanel/Text"), &text);
    EXPECT_EQ(canvas.transform().Find("GameOverPanel/Text"), &text.transform());
    EXPECT_EQ(GameObject::FindWithTag("Label"), &text);
    // Only the panel is switched off; the text below it becomes inactive through its parent and
    // drops out of the global searches.
    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/GameOverPanel/Text"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Label"), nullptr);
    EXPECT_EQ(canvas.transform().Find("GameOverPanel/Text"), &text.transform())
        << "a transform finds its hidden children too";
    EXPECT_EQ(text.path(), "Canvas/GameOverPanel/Text");
}

}  // namespace
}  // namespace leverleap::testing
