// Scripts aiming at interface objects: presses, releases and clicks found by name or path.

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

// Plays short scripts against a small canvas in the test's own process and listens to what its
// buttons fire. SetUp builds two panels, each with a button called btnClose, so a bare name is
// ambiguous and a path is not. Play parses the text, then applies the due actions and steps the
// scene, frame by frame. The scene and the pointer outlive a call to Play, but script time starts
// again at each one.
class InterfaceScriptTest : public HeadlessTest {
protected:
    void SetUp() override {
        auto& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& home = Make("HomePanel", &canvas.transform());
        home.AddComponent<engine::RectTransform>().Stretch();
        auto& pause = Make("PausePanel", &canvas.transform());
        pause.AddComponent<engine::RectTransform>().Stretch();
        // The buttons lie far apart, so a press on one cannot land on the other. HomePanel comes
        // first, which decides what a search by name alone finds.
        homeButton = &AddButton("btnClose", home, {200, 200});
        pauseButton = &AddButton("btnClose", pause, {900, 500});
    }
    engine::Button& AddButton(const char* name, engine::GameObject& parent, engine::Vec2 at) {
        auto& o = Make(name, &parent.transform());
        o.AddComponent<engine::RectTransform>().Place({0, 0}, at, {120, 60});
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }
    // Plays a script for a number of frames; false with error set when an action fails.
    bool Play(const std::string& text, int frames, std::string& error) {
        // The name given here is what error messages start with, as in "ui.jsonl:1:".
        auto script = ParseScript(text, "ui.jsonl", error);
        if (!script) return false;
        // The callback does nothing but report success; these scripts only press, release and
        // click.
        ScriptPlayer player(*script, [](const std::string&, std::string&) { return true; });
        for (int frame = 1; frame <= frames; ++frame) {
            // Actions go in before the step, so one at 0.05 s is applied ahead of the fifth step.
            // A failing action returns at once, without stepping that frame.
            if (!player.ApplyDue(frame * 0.01, error)) return false;
            Step();
        }
        return true;
    }
    // Set in SetUp and not owned: the buttons belong to their game objects.
    engine::Button* homeButton = nullptr;
    engine::Button* pauseButton = nullptr;
};

TEST_F(InterfaceScriptTest, AClickByPathFiresThatButtonOnce) {
    int home = 0, pause = 0;
    homeButton->onClick.AddListener([&] { ++home; });
    pauseButton->onClick.AddListener([&] { ++pause; });
    std::string error;
    ASSERT_TRUE(Play("{\"at\": 0.05, \"click\": \"Canvas/PausePanel/btnClose\"}\n", 20, error))
        << error;
    // Both counters matter: the other button has the same name and must stay silent.
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(home, 0);
    // By name alone: the first active object of that name.
    ASSERT_TRUE(Play("{\"at\": 0.05, \"click\": \"btnClose\"}\n", 20, error)) << error;
    EXPECT_EQ(home, 1);
}

TEST_F(InterfaceScriptTest, APressAndAReleaseByTarget) {
    std::vector<std::string> heard;
    pauseButton->onPointerDown.AddListener([&] { heard.push_back("down"); });
    pauseButton->onClick.AddListener([&] { heard.push_back("click"); });
    std::string error;
    ASSERT_TRUE(
        Play("{\"at\": 0.05, \"pointer\": \"down\", \"target\": \"Canvas/PausePanel/btnClose\"}\n"
             "{\"at\": 0.10, \"pointer\": \"up\"}\n",
             5, error))
        << error;
    // Five frames reach only 0.05 s, so the release at 0.10 s in that script was not played.
    EXPECT_EQ(heard, (std::vector<std::string>{"down"})) << "held until the release";
    // A new player releases the pointer that the first one left down. It needs no target, and the
    // click goes to the button that was pressed.
    ASSERT_TRUE(Play("{\"at\": 0.01, \"pointer\": \"up\"}\n", 3, error)) << error;
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click"}));
}

TEST_F(InterfaceScriptTest, AHiddenOrMissingTargetStopsTheScript) {
    // Hides the panel, not the button: an object under an inactive parent does not count as active
    // either.
    pauseButton->transform().parent()->gameObject().SetActive(false);
    std::string error;
    EXPECT_FALSE(Play("{\"at\": 0.05, \"click\": \"Canvas/PausePanel/btnClose\"}\n", 10, error));
    EXPECT_EQ(error, "ui.jsonl:1: no active object named 'Canvas/PausePanel/btnClose'");
    // An object with no place on the screen: no rect, no camera to see it through.
    Make("Loose");
    // This object is active and is found, so the failure comes a step later than above and has its
    // own message.
    EXPECT_FALSE(Play("{\"at\": 0.05, \"click\": \"Loose\"}\n", 10, error));
    EXPECT_EQ(error, "ui.jsonl:1: 'Loose' has no place on the screen to press");
}

}  // namespace
}  // namespace leverleap::testing
