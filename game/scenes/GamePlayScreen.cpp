#include "game/scenes/GamePlayScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HowToDie.h"
#include "game/gameplay/Player.h"
#include "game/menus/MainController.h"
#include "game/progress/GameDataController.h"
#include "game/scenes/FinisherPropsPrefab.h"
#include "game/scenes/HeroEffectsPrefab.h"
#include "game/scenes/HeroPrefab.h"
#include "game/scenes/LevelAudioPrefab.h"
#include "game/scenes/LevelCameraPrefab.h"
#include "game/scenes/LevelInterfacePrefab.h"
#include "game/scenes/LevelWorldPrefab.h"
#include "game/scenes/TutorialPrefab.h"
#include "game/scenes/WeightPrefab.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/ui/AnimUI.h"
#include "game/ui/UIGameController.h"
#include "game/world/MapLevel.h"

namespace leverleap {

using namespace engine;

// The objects are made in the order their components must run each frame.
void BuildGamePlayScreen(Scene& scene) {
    // Services the level needs when it is started on its own (no home scene before it).
    // The store wakes when the build ends; its getters read the profile before that.
    GameDataController& store = GameDataController::dataController
                                    ? *GameDataController::dataController
                                    : GameDataController::CreateOrWake(scene);
    scene.CreateObject("DataPrefebLogEnvent").AddComponent<DataPrefebLogEnvent>();
    MainController::CreateIfMissing(scene);

    LevelCamera camera = BuildLevelCamera(scene);
    LevelWorld world = BuildLevelWorld(scene, camera.camera.transform());
    Player& player = BuildHero(scene, world.map, store.GetCharacterChoiced());
    BuildHeroEffects(player);
    int level = store.GetWave();
    if (level > world.map.data.maxLevel) level = world.map.data.maxLevel;
    GameObject& weight = BuildWeight(scene, level);
    BuildDottedLine(scene);
    HowToDie& howToDie = BuildFinisherProps(scene, world.map.transform());
    player.howToDie = howToDie;
    if (auto* anim = player.GetComponent<AnimationController>())
        anim->boxRight = camera.boxRight.gameObject().GetComponent<BoxCollider2D>();
    BuildLevelAudio(scene);

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& ui = canvasObject.AddComponent<UIGameController>();
    auto& game = scene.CreateObject("Game").AddComponent<Game>();
    BuildLevelInterface(canvasObject.transform(), ui, game);
    if (auto* anim = player.GetComponent<AnimationController>())
        anim->animUI = canvasObject.GetComponent<AnimUI>();
    BuildTutorial(canvasObject.transform());
    game.howToDie = howToDie;

    // Session: Game first, so that its first frame has read the revive flag when
    // GameController's runs.
    game.weight = weight;
    game.player = player;
    game.objWeight = weight.transform();
    auto& controller = scene.CreateObject("GameController").AddComponent<GameController>();
    controller.player = player.skeleton;
    controller.map = world.map;
    controller.boxRight = camera.boxRight;
    controller.boxTop = camera.boxTop;
    controller.Ground = world.ground.transform();
}

}  // namespace leverleap
