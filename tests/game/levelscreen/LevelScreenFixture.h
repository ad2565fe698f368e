#pragma once
// The level scene with its screen, brought to a death: the game-over flow, the panels and
// their buttons, reached the way a finger reaches them.

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/levelscreen/UIGameController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {

class LevelScreenTest : public GamePlayTest {
protected:
    static constexpr const char* kRevive = "Canvas/GameOverPanel/reviveButtonPanel";
    static constexpr const char* kRetry = "Canvas/GameOverPanel/retryButtonPanel";

    /// A returning player's level, its first video loaded (with fill) by the time play
    /// starts.
    void Play(engine::SimulatedAdNetwork::Fill fill = engine::SimulatedAdNetwork::Fill::Fill) {
        auto owned = std::make_unique<engine::SimulatedAdNetwork>(fill);
        ads = owned.get();
        engine::Services::SetAds(std::move(owned));
        PastTheTutorial();
        LoadLevel();
    }
    /// The hero dies with this score; the game-over screen comes 1.2 s later.
    void Die(int score) {
        game().score = score;
        EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    }
    /// Dies with a reached lever and waits until the revive offer shows (1.2 + 0.3 s).
    void DieWithTheReviveOffer() {
        Die(2);
        StepSeconds(1.55);
        if (!Shown(kRevive)) throw std::runtime_error("no revive offer");
    }
    void Click(const std::string& path) {
        auto at = engine::EventSystem::ScreenPointOf(Object(path));
        if (!at) throw std::runtime_error(path + " cannot be pressed");
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
    /// The countdown ring's fill, shown or not.
    static float Ring() { return UIGameController::instance->reviveLoadingImage->fillAmount; }
    static UIGameController& ui() { return *UIGameController::instance; }
    /// Analytics events of that name sent so far.
    int Analytics(const std::string& event) const {
        engine::EventLog::Flush();
        std::ifstream in(dir.path() / "events.ndjson");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.value("sink", "") == "analytics" &&
                json.value("event", "") == event)
                ++count;
        }
        return count;
    }
    /// How many retry sequences ran: each reports the level as failed once.
    int Retries() const { return Analytics("level_finished"); }

    engine::SimulatedAdNetwork* ads = nullptr;
};

}  // namespace leverleap::testing
