#pragma once
// The fixture of engine and game tests: a fresh headless engine stepped at 0.01 s a frame,
// with the log captured. A test fails if anything logged an error it did not expect.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace leverleap::testing {

class HeadlessTest : public ::testing::Test {
protected:
    /// Registers the game's skeletons and sounds, as every run of the game has them; the
    /// device speaks English unless a test says otherwise, whatever the machine's locale.
    HeadlessTest();
    void TearDown() override;

    void Step(int frames = 1) { runner.Step(frames); }
    void StepSeconds(double seconds) { runner.StepSeconds(seconds); }
    engine::Scene& scene() { return engine::SceneManager::GetActiveScene(); }
    engine::GameObject& Make(std::string name = "Object", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(std::move(name), parent);
    }
    /// The primary pointer goes down (or up) at a screen point at the next frame.
    void PointerDown(engine::Vec2 at) { engine::Input::QueuePointerDown(at); }
    void PointerUp() { engine::Input::QueuePointerUp(); }
    void Key(engine::KeyCode key, bool down) { engine::Input::QueueKey(key, down); }
    /// A finger's tap on an interface object: down on one frame, up on the next.
    void TapOn(engine::GameObject& target, const std::string& what) {
        auto at = engine::EventSystem::ScreenPointOf(target);
        ASSERT_TRUE(at.has_value()) << what << " cannot be tapped";
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    /// Lets this test log errors on purpose; TearDown then leaves them alone.
    void ExpectErrors() { m_errorsExpected = true; }

    engine::Log::Capture log;  // declared first: it outlives the runner's teardown
    engine::HeadlessRunner runner;

private:
    bool m_errorsExpected = false;
};

}  // namespace leverleap::testing
