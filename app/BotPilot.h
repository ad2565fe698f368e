#pragma once
// The bot's hand: each frame it looks at the level as a player would (the arrow, the bar,
// the panels) and presses or lets go of the hold button through the ordinary input queue.
// Its shots come from the flight model: every arrow angle and charge is tried there, and
// the one landing farthest from a fatal edge is played. Where every good shot crosses a
// moving block's travel, it times the shot: it presses only when a release after the hold
// launches the hero in the middle of a moment the block leaves his flight clear.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "game/level/ShotSimulator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace leverleap {

class Game;
class Player;

struct BotShot {
    int angle = 0;
    float mass = 0;
    float margin = 0;
};

class BotPilot {
public:
    /// Before every frame of the run.
    void BeforeFrame();

    /// When set, the next shot is this one instead of the planned one.
    std::optional<BotShot> forced;
    /// About one shot in missEvery (0: none) is thrown short on purpose, into the gap: a
    /// soak wants deaths, ragdolls and retries as much as wins.
    int missEvery = 0;
    /// When set, hears every input the bot gives as a line of a --script file.
    std::function<void(const std::string& line)> record;

    /// Shots played (releases) and deaths seen since the start.
    int shots() const { return m_shots; }
    int deaths() const { return m_deaths; }
    /// Set when a lever offered no shot the model judges safe.
    const std::string& stuck() const { return m_stuck; }

private:
    bool Press(engine::GameObject& target, bool click = false);
    void Release();
    void Aim();
    void Charge();
    std::optional<BotShot> Plan(const Game& game, const Player& player);
    /// For a timed lever: the shot at the arrow's angle now that a press now would launch
    /// clear of the moving blocks, with room either side; nothing when this is not the moment.
    std::optional<BotShot> TimedShotNow(const Game& game, const Player& player);
    void WatchLaunch(const Game& game);

    // A timed lever's plan: the flights that win past the standing obstacles, the world they
    // were traced in and when.
    struct TimedShot {
        int angle = 0;
        size_t massIndex = 0;
        int depth = 0;
        float margin = 0;
        ShotPath path;
    };
    std::vector<TimedShot> m_timed;
    ShotWorld m_timedWorld;
    const engine::Transform* m_timedStanding = nullptr;
    double m_timedAt = 0;
    // What the bot has seen of its own hand: seconds per charge step while held, and from
    // the release to the launch.
    float m_stepSeconds = 0.05f;
    float m_dropSeconds = -1;
    double m_pressedAt = -1, m_releasedAt = -1;
    size_t m_heldSteps = 0;

    bool m_holding = false;
    bool m_releaseClick = false;  // a click's release, on the next frame
    bool m_tutorialHold = false;
    std::optional<BotShot> m_plan;
    engine::Vec2 m_lastCamera{1e9f, 1e9f};
    int m_stillFrames = 0;
    int m_shots = 0;
    int m_deaths = 0;
    bool m_sawGameOver = false;
    std::string m_stuck;
    // Shots that failed where the model said they would not, by lever position; never
    // tried again from there.
    std::set<std::pair<long, std::pair<int, int>>> m_failed;
    long m_planKey = 0;
    int m_lastAngle = 0;  // of the shot played last
};

}  // namespace leverleap
