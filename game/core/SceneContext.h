#pragma once
// What the parts of the game share, in one place: the hooks one part sets for another, and
// the registered part each type's `instance` names. The declarations in the parts' own
// headers (`Game::instance`, `HeroesScreenController::showHomeDiamond`, ...) are aliases of
// these members, so the call sites read as they always have.
//
// Three lifetimes, each cleared by the engine's unload (engine::SceneManager's listener):
// - the scene's links and parts go with the scene: a scene load lets every one go, so nothing
//   a scene set (a lambda reaching into its objects) survives into the next scene;
// - the parts kept across loads (DontDestroyOnLoad) and the run's own state go only when
//   everything is unloaded: a fresh start (and, in tests, the next test).
// A part sets its `instance` when it wakes and clears it when it is destroyed (a Ref also
// reads null once its target is gone); the unload clears whatever is left.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace leverleap {

class AnimUI;
class AnimationController;
class AudioDie;
class AudioDieManager;
class AudioEffectGame;
class AudioFailPlayer;
class AudioHurtHuman;
class AudioImpact;
class AudioJump;
class AudioLeverRotation;
class AudioManager;
class AudioPlayer;
class AudioStab;
class AudioUIEffect;
class BackGroundMove;
class CoinFly;
class ConveyorController;
class DailyQuestController;
class DailyRewardController;
class DataPrefebLogEnvent;
class DottedLine;
class EventDispatcher;
class Game;
class GameController;
class GameDataController;
class GameManager;
class HeroesScreenController;
class LastShotPath;
class MainController;
class MainHomeController;
class MenuScreenController;
class OfflineRewardController;
class PauseController;
class Player;
class TutorialHint;
class UIGameController;

struct SceneContext {
    /// What the scene's parts ask of each other. Each does nothing while unset.
    struct Hooks {
        // Set by the home screen's builder (BuildHomeShopAndRewards, game/home/
        // HomeShopAndRewards.cpp) for the heroes screen and the calendar built beside it.
        /// ButtonDailyShop, on a calendar hero's card: the home screen opens the calendar.
        std::function<void()> dailyButtonShop;
        /// HeroesScreenController: the home screen's balance shows this many gems.
        std::function<void(int)> showHomeDiamond;
        /// HeroesScreenController: the heroes screen closed; no pop-up is open at home.
        std::function<void()> closeHomePopup;
        /// ItemShopCharacter: the hero on the home backdrop wears the chosen skin.
        std::function<void(const std::string&)> dressHomeHero;
        /// HeroesScreenController: the gem-video button's shake, by the home screen's AnimUI.
        std::function<engine::Routine(engine::GameObject&)> shakeWatchVideo;
        /// DailyRewardController: the hero table's name of a hero, for its reports.
        std::function<std::string(int heroId)> heroName;
        /// DailyRewardController: the hero's card on the heroes strip, after the calendar
        /// gave him.
        std::function<void(int heroId)> refreshHeroCard;

        // Set by MenuScreenController when it wakes (and by the reward panels' test scene);
        // GameDataController's first frame schedules them as the start-up pop-ups, and
        // OfflineRewardController opens the calendar after its claim.
        std::function<void()> offlineRewardButtonClick;
        std::function<void()> dailyRewardButtonClick;

        // Set by DailyQuestController once its list is built, and removed when it goes;
        // GameDataController refreshes the list through it when a hero is collected.
        std::function<void()> refreshDailyQuestPanel;
    };
    Hooks hooks;

    /// The scene's registered parts, by the folder of their feature.
    struct Parts {
        // audio: the level's and the home screen's players.
        engine::Ref<AudioDie> audioDie;
        engine::Ref<AudioDieManager> audioDieManager;
        engine::Ref<AudioEffectGame> audioEffectGame;
        engine::Ref<AudioFailPlayer> audioFailPlayer;
        engine::Ref<AudioHurtHuman> audioHurtHuman;
        engine::Ref<AudioImpact> audioImpact;
        engine::Ref<AudioJump> audioJump;
        engine::Ref<AudioLeverRotation> audioLeverRotation;
        engine::Ref<AudioManager> audioManager;
        engine::Ref<AudioPlayer> audioPlayer;
        engine::Ref<AudioStab> audioStab;
        engine::Ref<AudioUIEffect> audioUIEffect;
        // core: the event bus (made on first use when a scene has none).
        engine::Ref<EventDispatcher> eventDispatcher;
        // effects, ui, world: both scenes.
        engine::Ref<CoinFly> coinFly;
        engine::Ref<AnimUI> animUI;
        engine::Ref<BackGroundMove> backGroundMove;
        // the level: hero, level, level screen, tutorial, analytics.
        engine::Ref<AnimationController> animationController;
        engine::Ref<Player> player;
        engine::Ref<Game> game;
        engine::Ref<GameController> gameController;
        engine::Ref<PauseController> pauseController;
        engine::Ref<UIGameController> uiGameController;
        engine::Ref<LastShotPath> lastShotPath;
        engine::Ref<TutorialHint> tutorialHint;
        engine::Ref<DottedLine> dottedLine;
        engine::Ref<DataPrefebLogEnvent> dataPrefebLogEnvent;
        // the home screen: home, heroes, rewards.
        engine::Ref<MainHomeController> mainHomeController;
        engine::Ref<MenuScreenController> menuScreenController;
        engine::Ref<ConveyorController> conveyorController;
        engine::Ref<HeroesScreenController> heroesScreenController;
        engine::Ref<DailyQuestController> dailyQuestController;
        engine::Ref<DailyRewardController> dailyRewardController;
        engine::Ref<OfflineRewardController> offlineRewardController;
    };
    Parts parts;

    /// Parts on objects kept across loads (DontDestroyOnLoad).
    struct Kept {
        engine::Ref<MainController> mainController;          // made by the first home scene
        engine::Ref<GameDataController> gameDataController;  // the store, made by the home scene
        engine::Ref<GameManager> gameManager;
    };
    Kept kept;

    /// A shot that failed, shown faintly at the next attempt from the same lever.
    struct FailedShot {
        /// The stored level ("wave") the shot was taken in: it is shown only there.
        int wave = 0;
        /// The x of the landing part he shot from.
        float fromLever = 0;
        /// Where the hero was, every 0.045 s of the flight and at its end, world units.
        std::vector<engine::Vec2> path;
    };

    /// The run's own state.
    struct Run {
        bool isLoadOnStart = false;     // the start-up pop-ups have been scheduled
        bool remoteConfigInit = false;  // the remote configuration's listener is registered
        /// LastShotPath::last: kept from one attempt's scene to the next.
        std::optional<FailedShot> lastShot;
        /// Game::RefusedLevelConfigs: the "level_config_player" values refused this run.
        std::set<std::string> refusedLevelConfigs;
    };
    Run run;

    /// Lets go of the scene's hooks and parts (a scene load).
    void ClearScene();
    /// Lets go of everything, the kept parts and the run's state too (a fresh start).
    void ClearAll();

    /// Listens to the engine's unloads for the rest of the run.
    SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;
};

/// The one context; the engine's unloads clear it from the moment it exists.
inline SceneContext sceneContext;

}  // namespace leverleap
