/*
 * Sets up the heroes panel on its own, with a button that opens it as the home screen would. The
 * data, configuration, logging and main controller objects are created first, then the camera and
 * canvas, then the button and the panel. A small starter component joins them: its Start fills the
 * shop and opens the panel, and the button's listener calls the same OpenPanel later.
 */
#include "testscenes/HeroesTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Tags.h"
#include "game/heroes/HeroesPrefab.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"
#include "game/profile/GameDataController.h"
#include "game/scenes/PrefabParts.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap {

using namespace engine;

namespace {

// Plays the home scene's part: builds the cards on the first frame and opens the panel.
class HeroesTestStarter : public Component {
public:
    Ref<ShopMainHomeController> shop;
    Ref<GameObject> panel;
    void Start() override {
        // The cards are built once, here, before the panel opens; later openings go straight to
        // OpenPanel.
        if (shop) shop->Init();
        OpenPanel();
    }
    void OpenPanel() {
        // Activated before the event is posted, so the panel is already active when listeners hear
        // it.
        if (panel) panel->SetActive(true);
        EventDispatcherExtension::PostEvent(*this, EventID::SetSkinPlayerHero);
    }
};

}  // namespace

void BuildHeroesTestScene(Scene& scene) {
    GameDataController::CreateOrWake(scene);
    scene.CreateObject("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
    scene.CreateObject("LogEventFireBase").AddComponent<LogEventFireBase>();
    MainController::CreateIfMissing(scene);
    {
        auto& camera = scene.CreateObject("Main Camera");
        camera.tag = tags::MainCamera;
        camera.AddComponent<Camera>().backgroundColor = {0.1f, 0.1f, 0.15f, 1};
    }
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();

    // The home screen's heroes button, with its notification dot, under the panel.
    auto& heroes = Widget("HeroesButtonlick", canvas, {0.5f, 0.5f}, {0, 0}, {300, 90});
    heroes.gameObject().AddComponent<Image>().color = {0.98f, 0.62f, 0.18f, 1};
    Caption(Widget("Label", heroes.transform(), {0.5f, 0.5f}, {0, 0}, {300, 90}), "Heroes", 36)
        .color = {0.1f, 0.1f, 0.12f, 1};
    auto& dot = Widget("imgNotiHeroes", heroes.transform(), {1, 1}, {0, 0}, {34, 34});
    auto& dotImage = dot.gameObject().AddComponent<Image>();
    dotImage.sprite = Sprite::Circle("dot", 34);
    dotImage.color = {0.92f, 0.18f, 0.22f, 1};
    // The dot overlaps the button's corner; without this it would catch taps meant for the button.
    dotImage.raycastTarget = false;
    dot.gameObject().SetActive(false);

    HeroesScreen built = BuildHeroesScreen(canvas, DataHeros::Load(), DataViewReward::Load());
    // The dot was made before the shop existed, so it is handed over here.
    built.shop.imgNotiHeroes = dotImage;
    auto& starter = scene.CreateObject("HeroesTestStarter").AddComponent<HeroesTestStarter>();
    // Both Refs must be set before the first frame, when Start uses them.
    starter.shop = built.shop;
    starter.panel = built.screen.panleShop;
    // The listener outlives this function, so it holds a Ref and checks it on each click.
    Ref<HeroesTestStarter> open = starter;
    heroes.gameObject().AddComponent<Button>().onClick.AddListener([open] {
        if (open) open->OpenPanel();
    });
}

}  // namespace leverleap
