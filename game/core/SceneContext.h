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
        /// The home screen's OfflineRewardButtonClick: the offline gems' panel opens.
        std::function<void()> offlineRewardButtonClick;
        /// The home screen's DailyRewardButtonClick: the calendar opens.
        std::function<void()> dailyRewardButtonClick;

        /// The quest list's SaveAll then UpdateAll; set by DailyQuestController once its list
        /// is built, removed when it goes; GameDataController calls it when a hero is
        /// collected.
        std::function<void()> refreshDailyQuestPanel;
    };
    /// The hooks; every one is let go when the scene unloads.
    Hooks hooks;

    /// The scene's registered parts, by the folder of their feature. Each part sets its own
    /// member when it wakes (the first, or the newest, as its `instance` says) and clears it
    /// when it is destroyed; the builder named makes it.
    struct Parts {
        /// A clip bank of the sound manager; BuildLevelAudio, in both scenes, makes it and
        /// every sound part below.
        engine::Ref<AudioDie> audioDie;
        /// The player of the finishers' sounds.
        engine::Ref<AudioDieManager> audioDieManager;
        /// A clip bank of the sound manager.
        engine::Ref<AudioEffectGame> audioEffectGame;
        /// A clip bank of the sound manager.
        engine::Ref<AudioFailPlayer> audioFailPlayer;
        /// A clip bank of the sound manager.
        engine::Ref<AudioHurtHuman> audioHurtHuman;
        /// A clip bank of the sound manager.
        engine::Ref<AudioImpact> audioImpact;
        /// A clip bank of the sound manager.
        engine::Ref<AudioJump> audioJump;
        /// A clip bank of the sound manager.
        engine::Ref<AudioLeverRotation> audioLeverRotation;
        /// Plays every sound of the game by what happened; optional (scenes without sound).
        engine::Ref<AudioManager> audioManager;
        /// A clip bank of the sound manager.
        engine::Ref<AudioPlayer> audioPlayer;
        /// A clip bank of the sound manager.
        engine::Ref<AudioStab> audioStab;
        /// A clip bank of the sound manager.
        engine::Ref<AudioUIEffect> audioUIEffect;
        /// The event bus; EventDispatcher::Instance() makes one on first use.
        engine::Ref<EventDispatcher> eventDispatcher;
        /// The gems' flight into the balance; BuildCoinFly, by the home screen's builder.
        engine::Ref<CoinFly> coinFly;
        /// The interface's animations; the home screen's and the level interface's builders.
        engine::Ref<AnimUI> animUI;
        /// The level's parallax; BuildLevelWorld.
        engine::Ref<BackGroundMove> backGroundMove;
        /// The hero's skeleton animation; BuildHero (as the hero and the dotted line below).
        engine::Ref<AnimationController> animationController;
        /// The hero.
        engine::Ref<Player> player;
        /// The level's session; BuildGamePlayScreen (as the controller, the level screen,
        /// the last shot's path and the analytics counters below).
        engine::Ref<Game> game;
        /// The level's controller: camera, skin and map set-up.
        engine::Ref<GameController> gameController;
        /// The pause panel; BuildLevelInterface.
        engine::Ref<PauseController> pauseController;
        /// The level's screen: power bar, gems, game over.
        engine::Ref<UIGameController> uiGameController;
        /// The last failed shot drawn faintly.
        engine::Ref<LastShotPath> lastShotPath;
        /// The first level's tutorial; BuildTutorial.
        engine::Ref<TutorialHint> tutorialHint;
        /// The aim's dotted preview (`DottedLine::Instance`); BuildDottedLine.
        engine::Ref<DottedLine> dottedLine;
        /// The session's analytics counters; the level's and the home screen's builders.
        engine::Ref<DataPrefebLogEnvent> dataPrefebLogEnvent;
        /// The home backdrop: hero and shop strip; BuildMainScreen (as the home screen).
        engine::Ref<MainHomeController> mainHomeController;
        /// The home screen; optional to the reward panels built alone.
        engine::Ref<MenuScreenController> menuScreenController;
        /// The heroes' conveyor belt; BuildHeroesScreen (as the heroes screen).
        engine::Ref<ConveyorController> conveyorController;
        /// The heroes screen.
        engine::Ref<HeroesScreenController> heroesScreenController;
        /// The daily quests' panel; the reward panels' builders (as the two below).
        engine::Ref<DailyQuestController> dailyQuestController;
        /// The daily reward calendar.
        engine::Ref<DailyRewardController> dailyRewardController;
        /// The offline gems' panel.
        engine::Ref<OfflineRewardController> offlineRewardController;
    };
    /// The parts; every one is let go when the scene unloads.
    Parts parts;

    /// Parts on objects kept across loads (DontDestroyOnLoad).
    struct Kept {
        /// The holder of the tables and the video broker; MainController::CreateIfMissing,
        /// by both scenes' builders.
        engine::Ref<MainController> mainController;
        /// The store (`GameDataController::dataController`); GameDataController::CreateOrWake,
        /// by both scenes' builders.
        engine::Ref<GameDataController> gameDataController;
        /// The older gem counter; no builder makes one.
        engine::Ref<GameManager> gameManager;
    };
    /// The kept parts; let go only when everything is unloaded.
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
        /// GameDataController::isLoadOnStart: the start-up pop-ups have been scheduled.
        bool isLoadOnStart = false;
        /// TuloRemoteConfig::isInit: the defaults are registered with the service.
        bool remoteConfigInit = false;
        /// LastShotPath::last: kept from one attempt's scene to the next.
        std::optional<FailedShot> lastShot;
        /// Game::RefusedLevelConfigs: the "level_config_player" values refused this run.
        std::set<std::string> refusedLevelConfigs;
    };
    /// The run's state; let go only when everything is unloaded.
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
