#include "game/level/GamePlayScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/audio/LevelAudioPrefab.h"
#include "game/hero/AnimationController.h"
#include "game/hero/FinisherPropsPrefab.h"
#include "game/hero/HeroEffectsPrefab.h"
#include "game/hero/HeroPrefab.h"
#include "game/hero/HowToDie.h"
#include "game/hero/Player.h"
#include "game/home/MainController.h"
#include "game/level/Game.h"
#include "game/level/GameController.h"
#include "game/level/LevelWorldPrefab.h"
#include "game/level/MapLevel.h"
#include "game/level/WeightPrefab.h"
#include "game/levelscreen/LevelInterfacePrefab.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/tutorial/LastShotPath.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialPrefab.h"
#include "game/ui/AnimUI.h"
#include "game/world/LevelCameraPrefab.h"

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
    LevelWorld world = BuildLevelWorld(scene, camera);
    Player& player = BuildHero(scene, world.map, store.GetCharacterChoiced());
    BuildHeroEffects(player);
    int level = store.GetWave();
    const int maxLevel = MapLevel::Limits().maxLevel;
    if (level > maxLevel) level = maxLevel;
    LevelWeight weight = BuildWeight(scene, level);
    BuildDottedLine(scene);
    scene.CreateObject("LastShotPath").AddComponent<LastShotPath>();
    HowToDie& howToDie = BuildFinisherProps(scene, world.map.transform());
    player.howToDie = howToDie;
    if (auto* anim = player.GetComponent<AnimationController>())
        anim->boxRight = camera.boxRight.gameObject().GetComponent<BoxCollider2D>();
    BuildLevelAudio(scene);

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& ui = canvasObject.AddComponent<UIGameController>();
    auto& game = scene.CreateObject("Game").AddComponent<Game>();
    // Session: Game first, so that its first frame has read the revive flag when
    // GameController's runs; GameController before the sky's fitter and the interface under
    // the canvas, so that their first frame measures the camera as the set-up sized it.
    auto& controller = scene.CreateObject("GameController").AddComponent<GameController>();
    FitSkyToView(world);
    BuildLevelInterface(canvasObject.transform(), ui, game);
    if (auto* anim = player.GetComponent<AnimationController>())
        anim->animUI = canvasObject.GetComponent<AnimUI>();
    TutorialHint& tutorial = BuildTutorial(canvasObject.transform());
    // The tutorial is drawn over the play but under the game-over and pause panels.
    if (GameObject* over = ui.GameOverPanel.get())
        tutorial.transform().SetSiblingIndex(over->transform().GetSiblingIndex());
    game.howToDie = howToDie;

    game.weight = weight.weight;
    game.player = player;
    game.objWeight = weight.weight.transform();
    game.objPosWeigh = weight.objPosWeigh;
    game.posWeight = weight.posWeight;
    controller.player = player.skeleton;
    controller.map = world.map;
    controller.boxRight = camera.boxRight;
    controller.boxTop = camera.boxTop;
    controller.Ground = world.ground.transform();
    controller.posWeight = weight.posWeight;
    // The power bar and its reading, which wide screens drop.
    if (Transform* bar = canvasObject.transform().Find("PowerBar")) controller.posPower = *bar;
}

}  // namespace leverleap
