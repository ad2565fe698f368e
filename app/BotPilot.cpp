#include "app/BotPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/level/ShotSimulator.h"
#include "game/level/Weight.h"
#include "game/profile/GameDataController.h"
#include "game/tutorial/TutorialHint.h"

namespace leverleap {

using namespace engine;

namespace {

// A frame of rest is a frame the camera and the hero did not move.
constexpr int kSettleFrames = 5;

GameObject* Visible(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// When the input queued now is applied: at the start of the coming frame.
std::string ScriptTime() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", (Time::frameCount + 1) * 0.01);
    return text;
}

bool TutorialRunning() {
    GameDataController* store = GameDataController::dataController.get();
    return store && store->GetTutorialHint() == 0;
}

}  // namespace

bool BotPilot::Press(GameObject& target, bool click) {
    auto at = EventSystem::ScreenPointOf(target);
    if (!at) return false;
    Input::QueuePointerDown(*at);
    if (record)
        record(click ? R"({"at": )" + ScriptTime() + R"(, "click": ")" + target.name + R"("})"
                     : R"({"at": )" + ScriptTime() + R"(, "pointer": "down", "target": ")" +
                           target.name + R"("})");
    return true;
}

void BotPilot::Release() {
    Input::QueuePointerUp();
    if (record) record(R"({"at": )" + ScriptTime() + R"(, "pointer": "up"})");
}

void BotPilot::BeforeFrame() {
    if (m_releaseClick) {
        // A click's own release; what it did shows from the next frame.
        Input::QueuePointerUp();
        m_releaseClick = false;
        return;
    }
    if (Visible("GameOverPanel")) {
        if (!m_sawGameOver) {
            m_sawGameOver = true;
            ++m_deaths;
            if (m_planKey) m_failed.insert({m_planKey, {m_lastAngle, 0}});
        }
        m_holding = m_tutorialHold = false;
        m_timed.clear();  // the scene is played again from its start
        // Decline the revive and take the retry: the bot's attempts are honest ones.
        for (const char* button : {"OnResetClick", "NoThanksButtonClick"})
            if (GameObject* target = Visible(button)) {
                if (Press(*target, true)) m_releaseClick = true;
                break;
            }
        return;
    }
    m_sawGameOver = false;
    if (Game* game = Game::instance.get()) WatchLaunch(*game);
    if (m_holding)
        Charge();
    else
        Aim();
}

void BotPilot::Aim() {
    Game* game = Game::instance.get();
    Player* player = Player::instance.get();
    if (!game || !player || !game->isAllowInitWeight || !player->startAngle) return;
    GameObject* tap = Visible("TapButton");
    if (!tap) return;

    // Plan only once the view and the hero have come to rest after the landing.
    const Camera* camera = Camera::main();
    const Vec2 view = camera ? camera->transform().position().xy() : Vec2{};
    const Rigidbody2D* body = player->rb.get();
    const bool heroStill = !body || body->velocity().magnitude() < 0.01f;
    m_stillFrames = (view == m_lastCamera && heroStill) ? m_stillFrames + 1 : 0;
    m_lastCamera = view;
    if (m_stillFrames < kSettleFrames) return;

    if (TutorialRunning()) {
        // After a landing the tutorial asks for the hint button; then it stops the arrow
        // itself, and the bot holds while it shows the charge window.
        if (TutorialHint* hint = TutorialHint::instance.get())
            if (hint->btnHint && hint->btnHint->gameObject().activeInHierarchy() &&
                hint->panelHint && hint->panelHint->activeInHierarchy()) {
                if (Press(hint->btnHint->gameObject(), true)) m_releaseClick = true;
                return;
            }
        if (player->runWeigh && !game->isTutorialWeigh && Press(*tap)) {
            m_holding = m_tutorialHold = true;
        }
        return;
    }
    if (!m_plan && !m_timed.empty()) {
        // A timed lever: wait for the moment.
        if (std::optional<BotShot> shot = TimedShotNow(*game, *player)) {
            if (Press(*tap)) {
                m_plan = shot;
                m_holding = true;
                m_pressedAt = Time::time;
                m_timed.clear();
            }
        }
        return;
    }
    if (!m_plan) {
        // Which shots miss is scrambled, so that no level's last shot always misses.
        const unsigned scrambled = (static_cast<unsigned>(m_shots) + 1u) * 2654435761u;
        if (missEvery > 0 && (scrambled >> 16) % static_cast<unsigned>(missEvery) == 0) {
            m_plan = BotShot{player->minAngle, game->minMass + game->massPerFrame, 0};
            m_planKey = 0;  // a miss on purpose teaches nothing about the lever
        } else
            m_plan = Plan(*game, *player);
    }
    if (!m_plan) return;
    if (player->forceAngle == m_plan->angle && Press(*tap)) {
        m_holding = true;
        m_pressedAt = Time::time;
    }
}

void BotPilot::WatchLaunch(const Game& game) {
    // The weight is hidden the moment it strikes the lever and launches the hero.
    if (m_releasedAt < 0 || !game.weight) return;
    if (game.weight->activeSelf()) return;
    m_dropSeconds = static_cast<float>(Time::time - m_releasedAt);
    m_releasedAt = -1;
}

std::optional<BotShot> BotPilot::TimedShotNow(const Game& game, const Player& player) {
    const std::vector<float> masses = ChargeMasses(game.minMass, game.maxMass, game.massPerFrame);
    float drop = m_dropSeconds;
    if (drop < 0) {
        // Not seen yet: the weight's fall from where it hangs.
        const Weight* weight = game.weight ? game.weight->GetComponent<Weight>() : nullptr;
        drop = WeightDropSeconds(weight ? weight->distance - 0.25f : 2.15f) + Time::fixedDeltaTime;
    }
    // The blocks turn a frame late at each end, so their cycle drifts from the model's while
    // the bot waits: where they are is read again every frame.
    const ShotWorld now = ShotWorldFromScene(m_timedStanding);
    if (now.obstacles.size() == m_timedWorld.obstacles.size()) {
        for (size_t i = 0; i < now.obstacles.size(); ++i)
            if (m_timedWorld.obstacles[i].moving())
                m_timedWorld.obstacles[i].phase = now.obstacles[i].phase;
        m_timedAt = Time::time;
    }
    const float since = static_cast<float>(Time::time - m_timedAt);
    const TimedShot* best = nullptr;
    for (const TimedShot& shot : m_timed) {
        if (shot.angle != player.forceAngle) continue;
        if (best && (shot.depth < best->depth ||
                     (shot.depth == best->depth && shot.margin <= best->margin)))
            continue;
        // The press is seen next frame, the bar steps once at once and then every step,
        // the release is seen a frame after the bar shows the charge.
        const float hold = static_cast<float>(shot.massIndex) * m_stepSeconds + 2 * 0.01f;
        const float launch = since + hold + drop;
        bool clear = true;
        // Room either side: the hold and the drop may come out a few frames off.
        for (float slack : {-0.15f, -0.1f, -0.05f, 0.0f, 0.05f, 0.1f, 0.15f})
            if (!ClearOfMoving(m_timedWorld, shot.path, launch + slack)) {
                clear = false;
                break;
            }
        if (clear) best = &shot;
    }
    if (!best) return std::nullopt;
    m_heldSteps = best->massIndex;
    return BotShot{best->angle, masses[best->massIndex], best->margin};
}

void BotPilot::Charge() {
    Game* game = Game::instance.get();
    if (!game) {
        m_holding = false;
        return;
    }
    const bool release =
        m_tutorialHold ? game->jump : m_plan && std::fabs(game->mass - m_plan->mass) < 1e-5f;
    if (!release) return;
    Release();
    if (m_plan) m_lastAngle = m_plan->angle;
    if (m_pressedAt >= 0 && !m_tutorialHold && m_heldSteps > 0) {
        // What the bar's steps take on this machine's frames, for the next timed shot.
        const float seen =
            static_cast<float>(Time::time - m_pressedAt - 0.01) / static_cast<float>(m_heldSteps);
        if (seen > 0.02f && seen < 0.2f) m_stepSeconds = seen;
    }
    m_releasedAt = Time::time;
    m_pressedAt = -1;
    m_heldSteps = 0;
    m_holding = m_tutorialHold = false;
    m_plan.reset();
    m_stillFrames = 0;
    ++m_shots;
}

std::optional<BotShot> BotPilot::Plan(const Game& game, const Player& player) {
    if (forced) {
        std::optional<BotShot> shot = forced;
        forced.reset();
        return shot;
    }
    const Transform* standing = LayoutUnitOf(player.leverOnPlayer.get());
    const ShotWorld world = ShotWorldFromScene(standing);
    const Vec2 hero = player.transform().position().xy();
    int standingIndex = -1;
    if (standing) standingIndex = standing->GetSiblingIndex();

    float k = game.b;
    if (Transform* lever = player.leverOnPlayer.get())
        if (auto* sprite = lever->gameObject().GetComponent<SpriteRenderer>()) {
            const float half = sprite->bounds().size.x / 2;
            if (half > 0)
                k = Player::LaunchFactor(lever->position().x - hero.x, half, game.a, game.b);
        }

    m_planKey = std::lround(hero.x * 100) * 1000 + std::lround(hero.y * 100);
    const std::vector<float> masses = ChargeMasses(game.minMass, game.maxMass, game.massPerFrame);
    const int angles = player.maxAngle - player.minAngle + 1;
    const int charges = static_cast<int>(masses.size());
    // margins[a][m]: the landing margin of each onward shot past the standing obstacles, or
    // nothing; crossing[a][m]: it crosses a moving block's travel.
    std::vector<std::vector<std::optional<float>>> margins(
        angles, std::vector<std::optional<float>>(charges));
    std::vector<std::vector<bool>> crossing(angles, std::vector<bool>(charges, false));
    std::vector<std::vector<ShotPath>> paths(angles, std::vector<ShotPath>(charges));
    for (int a = 0; a < angles; ++a) {
        const int angle = player.minAngle + a;
        if (m_failed.count({m_planKey, {angle, 0}})) continue;
        for (int m = 0; m < charges; ++m) {
            paths[a][m] = TraceShot(world, hero, LaunchVelocity(angle, masses[m], k));
            const ShotOutcome& outcome = paths[a][m].outcome;
            const bool onward =
                outcome.verdict == ShotOutcome::Verdict::Won ||
                (outcome.verdict == ShotOutcome::Verdict::Landed && outcome.unit > standingIndex);
            if (!onward) continue;
            margins[a][m] = outcome.margin;
            crossing[a][m] = CrossesMoving(world, paths[a][m]);
        }
    }
    // The shot played is the one deepest inside the winning region (its neighbours win too,
    // so a hazard it passes is not grazed), and of those the one landing farthest from an edge.
    const auto depth = [&](int a, int m) {
        int r = 0;
        for (; r < 3; ++r)
            for (int da = -(r + 1); da <= r + 1; ++da)
                for (int dm = -(r + 1); dm <= r + 1; ++dm) {
                    const int na = a + da, nm = m + dm;
                    if (na < 0 || nm < 0 || na >= angles || nm >= charges || !margins[na][nm])
                        return r;
                }
        return r;
    };
    std::optional<BotShot> best;
    int bestDepth = -1;
    for (int a = 0; a < angles; ++a)
        for (int m = 0; m < charges; ++m) {
            if (!margins[a][m] || crossing[a][m]) continue;
            const int d = depth(a, m);
            if (d > bestDepth || (d == bestDepth && *margins[a][m] > best->margin)) {
                bestDepth = d;
                best = BotShot{player.minAngle + a, masses[m], *margins[a][m]};
            }
        }
    // A shot clear of every moving block needs no timing; when the only good shots cross
    // one, they are kept to be timed.
    if (!best || bestDepth < 1) {
        m_timed.clear();
        for (int a = 0; a < angles; ++a)
            for (int m = 0; m < charges; ++m)
                if (margins[a][m] && crossing[a][m])
                    m_timed.push_back({player.minAngle + a, static_cast<size_t>(m), depth(a, m),
                                       *margins[a][m], std::move(paths[a][m])});
        // Only the shots with winning neighbours, when there are such.
        int deepest = 0;
        for (const TimedShot& shot : m_timed) deepest = std::max(deepest, shot.depth);
        m_timed.erase(std::remove_if(
                          m_timed.begin(), m_timed.end(),
                          [&](const TimedShot& shot) { return shot.depth < std::min(deepest, 1); }),
                      m_timed.end());
        if (!m_timed.empty()) {
            m_timedWorld = world;
            m_timedStanding = standing;
            m_timedAt = Time::time;
            return std::nullopt;
        }
    }
    if (!best) m_stuck = "no safe shot from x " + std::to_string(hero.x);
    return best;
}

}  // namespace leverleap
