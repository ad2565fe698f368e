// A death as a player sees it: the hero (or his ragdoll) stays in view from the blow to the
// game-over panel, the aiming controls fade out, and a tap once the finisher has run a
// second brings the panel at once, with the events a finisher played out gives. With
// LEVERLEAP_SHOTS set to a folder, the spike death writes a picture every quarter second.

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/WindowRun.h"
#include "engine/core/Json.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/world/RagdollFraming.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class DeathShowTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        PastTheTutorial(2);
        LoadLevel();
    }
    /// The hero, or his ragdoll's root, inside the camera's view.
    static bool HeroInView() {
        engine::Vec2 at;
        if (!RagdollFraming::HeroPoint(at)) return false;
        if (!Player::instance->gameObject().activeInHierarchy()) return false;
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Vec3 c = camera.transform().position();
        const float halfH = camera.orthographicSize, halfW = halfH * camera.aspect();
        return at.x > c.x - halfW && at.x < c.x + halfW && at.y > c.y - halfH && at.y < c.y + halfH;
    }
    static bool GameOverShown() {
        engine::GameObject* panel = engine::GameObject::Find("Canvas/GameOverPanel");
        return panel && panel->activeInHierarchy();
    }
    /// The hero dropped from where he stands to this x, falling on what lies under it.
    void DropAt(float x, float y) {
        player().rb->SetPosition({x, y});
        player().rb->SetVelocity({0, -2});
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("LEVERLEAP_SHOTS");
        if (!folder) return;
        std::string error;
        auto window = OpenScreenshotWindow(error);
        ASSERT_TRUE(window) << error;
        EXPECT_TRUE(WriteScreenshot(*window, std::string(folder) + "/" + name + ".png", error))
            << error;
        window.reset();
        engine::Window::ShutDown();
    }
    /// The names of the events logged from line `from` on.
    std::vector<std::string> EventsFrom(size_t from) const {
        std::vector<std::string> names;
        engine::EventLog::Flush();  // the log's writer thread may not have written them yet
        auto text = engine::ReadTextFile(dir.path() / "events.ndjson");
        if (!text) return names;
        size_t line = 0, start = 0;
        for (size_t end = text->find('\n'); end != std::string::npos;
             start = end + 1, end = text->find('\n', start), ++line) {
            if (line < from) continue;
            auto json = nlohmann::json::parse(text->substr(start, end - start), nullptr, false);
            if (!json.is_object()) continue;
            names.push_back(json.value("sink", "") + ":" +
                            json.value("event", json.value("call", "")));
        }
        return names;
    }
    size_t EventLines() const {
        engine::EventLog::Flush();
        auto text = engine::ReadTextFile(dir.path() / "events.ndjson");
        size_t n = 0;
        if (text)
            for (char c : *text) n += c == '\n';
        return n;
    }
};

TEST_F(DeathShowTest, OnSpikesTheHeroStaysInViewFromTheBlowToThePanel) {
    // Level 2's spikes lie on the ground between the first two levers; the view's left
    // edge is put a unit left of them, and he comes down on them from high up: the blow
    // throws his ragdoll left, off that edge unless the camera keeps him in view.
    engine::Transform& view = engine::Camera::main()->transform();
    const engine::Vec3 at = view.position();
    view.SetPosition({2.6f + 5.44f - 1.0f, at.y, at.z});
    player().rb->SetPosition({2.6f, 1.5f});
    player().rb->SetVelocity({0, -4});
    int frames = 0;
    while (!GameOverShown() && frames < 1200) {
        StepSeconds(0.25);
        ++frames;
        EXPECT_TRUE(HeroInView() || GameOverShown()) << "at " << frames * 0.25 << " s";
        Shot("spike-death-" + std::to_string(frames));
    }
    ASSERT_TRUE(GameOverShown());
    EXPECT_TRUE(log.Contains("rag doll")) << "a knock-down on the spikes, thrown and got up";
    EXPECT_GT(frames, 8) << "the whole staged death, not a shortcut";
    // The hold button, the power bar and the angle are faded out behind it.
    auto* hold = Object("Canvas/TapButton/Face").GetComponent<engine::Image>();
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->color.a, 0.0f);
}

TEST_F(DeathShowTest, ATapASecondIntoTheFinisherBringsThePanelWithTheSameEvents) {
    // Down on the ground beside the first lever: a fatal fall, its finisher, the death.
    auto fall = [this](bool tap) {
        const size_t from = EventLines();
        DropAt(1.5f, -1.6f);
        while (!player().check) Step();
        StepSeconds(1.2);
        EXPECT_FALSE(GameOverShown()) << "the finisher is still playing";
        if (tap) {
            PointerDown({640, 300});
            Step();
            EXPECT_TRUE(GameOverShown()) << "within one frame of the tap";
            PointerUp();
        }
        StepSeconds(6);
        EXPECT_TRUE(GameOverShown());
        return EventsFrom(from);
    };
    const std::vector<std::string> played = fall(false);
    ASSERT_FALSE(played.empty());
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepSeconds(1.5);
    const std::vector<std::string> skipped = fall(true);
    EXPECT_EQ(skipped, played);
}

TEST_F(DeathShowTest, ATapInTheFirstSecondOfADeathChangesNothing) {
    DropAt(1.5f, -1.6f);
    while (!player().check) Step();
    StepSeconds(0.5);
    PointerDown({640, 300});
    Step();
    PointerUp();
    Step();
    EXPECT_FALSE(GameOverShown());
    EXPECT_FALSE(game().SkipFinisher()) << "too early";
    StepSeconds(5);
    EXPECT_TRUE(GameOverShown()) << "the finisher played out";
}

}  // namespace
}  // namespace leverleap::testing
