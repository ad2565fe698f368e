#include "game/scenes/GamePlayScreen.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DiePlayer.h"
#include "game/gameplay/DottedLine.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/TriggerLever.h"
#include "game/gameplay/Weight.h"
#include "game/menus/MainController.h"
#include "game/progress/GameDataController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/ui/UIGameController.h"
#include "game/world/AudioManager.h"
#include "game/world/BackGroundMove.h"
#include "game/world/LevelLayout.h"
#include "game/world/MapLevel.h"

namespace leverleap {

using namespace engine;

namespace {

SpriteRenderer& Draw(GameObject& object, Sprite sprite, Color colour, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = colour;
    renderer.sortingOrder = order;
    return renderer;
}

RectTransform& Widget(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                      Vec2 size) {
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

Text& Caption(RectTransform& rect, const std::string& caption, int size) {
    auto& text = rect.gameObject().AddComponent<Text>();
    text.text = caption;
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

// The background sets, one per background index: the hills change shape every six levels.
std::vector<Sprite> HillSets() {
    return {Sprite::Ellipse("hills 0", {9, 3}), Sprite::Triangle("hills 1", {8, 3.5f}),
            Sprite::RoundedRectangle("hills 2", {8, 2.5f}, 1.2f),
            Sprite::Ellipse("hills 3", {11, 2.2f})};
}

}  // namespace

void BuildGamePlayScreen(Scene& scene) {
    // Services the level needs when it is started on its own (no home scene before it).
    // The store wakes when the build ends; its getters read the profile before that.
    GameDataController& store = GameDataController::dataController
                                    ? *GameDataController::dataController
                                    : GameDataController::CreateOrWake(scene);
    scene.CreateObject("DataPrefebLogEnvent").AddComponent<DataPrefebLogEnvent>();
    MainController::CreateIfMissing(scene);

    // Camera: 10.88 units wide; its first child holds the walls at the screen's edges.
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 5.44f * 9.0f / 16.0f;
    camera.backgroundColor = {0.55f, 0.78f, 0.93f, 1};
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& walls = GameObject::Create("Walls", &cameraObject.transform());
    auto& boxRight = GameObject::Create("boxRight", &walls.transform());
    boxRight.tag = "right";
    boxRight.AddComponent<BoxCollider2D>().SetSize({1, 14});
    auto& boxTop = GameObject::Create("boxTop", &walls.transform());
    boxTop.AddComponent<BoxCollider2D>().SetSize({14, 1});

    // Backdrop: travels with the camera; the map dresses its renderers.
    auto& map = scene.CreateObject("Map").AddComponent<MapLevel>();
    map.posMap = map.transform();
    {
        auto& backdrop = scene.CreateObject("BackGround");
        auto& sun = GameObject::Create("Sun", &backdrop.transform());
        sun.transform().SetLocalPosition({3.6f, 2.1f, 0});
        map.sun.emplace_back(Draw(sun, Sprite::Circle("sun", 0.9f), {1, 0.9f, 0.45f, 1}, -9));
        for (int i = 0; i < 3; ++i) {
            auto& hills = GameObject::Create("Hills" + std::to_string(i), &backdrop.transform());
            hills.transform().SetLocalPosition({-6.0f + 6.0f * static_cast<float>(i), -1.6f, 0});
            map.bg.emplace_back(Draw(hills, HillSets()[0], {0.55f, 0.75f, 0.5f, 1}, -8));
        }
        map.spBg = HillSets();
        map.spSun = {Sprite::Circle("sun 0", 0.9f), Sprite::Circle("sun 1", 0.7f),
                     Sprite::Circle("sun 2", 1.1f), Sprite::Circle("sun 3", 0.8f)};
        auto& move = scene.CreateObject("BackGroundMove").AddComponent<BackGroundMove>();
        move.cameraTransform = cameraObject.transform();
        move.staticLayer = backdrop;
    }
    std::string error;
    if (auto data = DataLevel::Load(&error))
        map.data = *data;
    else
        Log::Warning(error + "; playing level 1 only");

    // Ground: a fall onto it is fatal.
    auto& ground = scene.CreateObject("Ground");
    ground.tag = "Ground";
    ground.transform().SetPosition({180, -2.6f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({420, 0.8f});
    Draw(ground, Sprite::Rectangle("ground", {420, 0.8f}), {0.42f, 0.3f, 0.2f, 1}, 1);

    // Hero: body, collider, ragdoll; the arrow holder first, then the foot.
    auto& hero = scene.CreateObject("Player");
    hero.tag = "Player";
    hero.transform().SetPosition({kHeroStartX, kHeroStartY, 0});
    auto& skeleton = hero.AddComponent<SkeletonAnimation>("hero", "Char20");
    skeleton.SetAnimation(0, "idle", true);
    auto& body = hero.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetGravityScale(Player::kGravityScale);
    auto& boxPlayer = hero.AddComponent<BoxCollider2D>();
    boxPlayer.SetSize({0.36f, 1.0f});
    boxPlayer.SetOffset({0, 0.53f});
    boxPlayer.SetFriction(4);
    auto& ragdoll = hero.AddComponent<SkeletonRagdoll2D>();
    ragdoll.gravityScale = Player::kGravityScale;
    auto& diePlayer = hero.AddComponent<DiePlayer>();
    auto& player = hero.AddComponent<Player>();
    player.boxPlayer = boxPlayer;
    player.ragdoll = ragdoll;
    player.skeleton = skeleton;
    diePlayer.player = player;
    diePlayer.ragdoll = ragdoll;
    diePlayer.animPlayer = skeleton;
    diePlayer.posMap = map.gameObject();
    {
        auto& holder = GameObject::Create("ArrowHolder", &hero.transform());
        holder.transform().SetLocalPosition({0.05f, 0.6f, 0});
        auto& arrow = GameObject::Create("arrow", &holder.transform());
        auto& marker = GameObject::Create("HintMarker", &arrow.transform());
        marker.transform().SetLocalPosition({1.25f, 0, 0});
        Draw(marker, Sprite::Circle("hint", 0.16f), {1, 0.85f, 0.2f, 1}, 7);
        auto& shaft = GameObject::Create("Shaft", &arrow.transform());
        Draw(shaft,
             Sprite::Polygon("arrow", {{0.3f, -0.04f},
                                       {0.95f, -0.04f},
                                       {0.95f, -0.12f},
                                       {1.15f, 0},
                                       {0.95f, 0.12f},
                                       {0.95f, 0.04f},
                                       {0.3f, 0.04f}}),
             {1, 1, 1, 0.95f}, 6);
        player.arrow = arrow;
    }
    {
        auto& foot = GameObject::Create("foot", &hero.transform());
        foot.tag = "foot";
        foot.transform().SetLocalPosition({0, 0.04f, 0});
        auto& trigger = foot.AddComponent<BoxCollider2D>();
        trigger.SetSize({0.3f, 0.12f});
        trigger.SetTrigger(true);
        auto& leftFoot = foot.AddComponent<TriggerLever>();
        leftFoot.player = player;
        player.leftFoot = leftFoot;
        player.posFoot = foot.transform();
        player.posBody = hero.transform();
    }

    // Weight: hangs over the first lever of the stored wave's layout.
    auto& weightObject = scene.CreateObject("Weight");
    auto& weight = weightObject.AddComponent<Weight>();
    {
        Vec2 hangOver{0.55f, -1.3f};
        int wave = store.GetWave();
        if (wave > map.data.maxLevel) wave = map.data.maxLevel;
        if (auto level = LoadLevelDef(wave)) {
            const LeverDef& first = level->levers.front();
            hangOver = {first.x + first.dieWidth / 2, first.y + first.thickness};
        }
        weightObject.transform().SetPosition({hangOver.x, hangOver.y + weight.distance, 0});
        Draw(weightObject, Sprite::RoundedRectangle("weight", {0.55f, 0.5f}, 0.08f),
             {0.25f, 0.25f, 0.3f, 1}, 5);
        auto& weightBody = weightObject.AddComponent<Rigidbody2D>();
        weightBody.SetGravityScale(0);
        weightBody.SetFreezeRotation(true);
        auto& box = weightObject.AddComponent<BoxCollider2D>();
        box.SetSize({0.55f, 0.5f});
        box.SetTrigger(true);
        auto& hook = GameObject::Create("Hook", &weightObject.transform());
        hook.transform().SetLocalPosition({0.01f, 1.723f, 0});
        Draw(hook, Sprite::Rectangle("rope", {0.04f, 3.0f}), {0.15f, 0.15f, 0.15f, 1}, 4);
        weight.hook = hook.transform();
    }

    // Preview dots.
    {
        auto& dots = scene.CreateObject("DottedLine").AddComponent<DottedLine>();
        dots.BallPrefb = [](Transform& parent) -> GameObject& {
            auto& dot = GameObject::Create("Dot", &parent);
            Draw(dot, Sprite::Circle("dot", 0.09f), {1, 1, 1, 0.9f}, 8);
            return dot;
        };
        dots.hintTemplate = [](Transform& parent) -> GameObject& {
            auto& end = GameObject::Create("DotEnd", &parent);
            Draw(end, Sprite::Circle("dot end", 0.18f), {1, 0.85f, 0.2f, 1}, 8);
            return end;
        };
    }

    // Sound.
    {
        auto& audioObject = scene.CreateObject("AudioManager");
        auto& audio = audioObject.AddComponent<AudioManager>();
        for (auto* source :
             {&audio.audioSourceBG, &audio.audioSourceEffectFail, &audio.audioJump,
              &audio.audioImpactJump, &audio.audioUI, &audio.audioComplete, &audio.audioEffectGame,
              &audio.hurtHuman, &audio.impactPlayer, &audio.effectLeverRotation, &audio.showStab})
            *source = audioObject.AddComponent<AudioSource>();
    }

    // Interface: the hold button under everything, the power bar and the texts.
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    auto& ui = canvasObject.AddComponent<UIGameController>();
    auto& game = scene.CreateObject("Game").AddComponent<Game>();
    {
        auto& tap = GameObject::Create("TapButton", &canvas).AddComponent<RectTransform>();
        tap.Stretch();
        tap.gameObject().AddComponent<Image>().color = {1, 1, 1, 0};
        auto& button = tap.gameObject().AddComponent<Button>();
        Ref<Game> session = game;
        button.onPointerDown.AddListener([session] {
            if (session) session->InitWeightPointerDown();
        });
        button.onPointerUp.AddListener([session] {
            if (session) session->InitWeightPointerUp();
        });
    }
    {
        auto& bar = Widget("PowerBar", canvas, {0.5f, 0}, {0, 60}, {420, 34});
        auto& back = bar.gameObject().AddComponent<Image>();
        back.sprite = Sprite::RoundedRectangle("bar", {420, 34}, 17);
        back.color = {0, 0, 0, 0.45f};
        back.raycastTarget = false;
        auto& fillRect = Widget("Fill", bar.transform(), {0.5f, 0.5f}, {0, 0}, {410, 24});
        auto& fill = fillRect.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::RoundedRectangle("bar fill", {410, 24}, 12);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        fill.fillAmount = 0;
        fill.color = {0.95f, 0.55f, 0.15f, 1};
        fill.raycastTarget = false;
        game.powerBar = fill;
        ui.powerText =
            Caption(Widget("powerText", canvas, {0.5f, 0}, {0, 110}, {200, 50}), "0", 34);
        ui.scoreText =
            Caption(Widget("scoreText", canvas, {0.5f, 1}, {0, -50}, {200, 70}), "0", 56);
    }

    // Game over: the revive offer with its countdown and revive button, and the retry.
    {
        auto& panel = GameObject::Create("GameOverPanel", &canvas).AddComponent<RectTransform>();
        panel.Stretch();
        panel.gameObject().AddComponent<Image>().color = {0, 0, 0, 0.45f};
        ui.GameOverPanel = panel.gameObject();
        ui.endScore = Caption(
            Widget("endScore", panel.transform(), {0.5f, 0.5f}, {0, 170}, {600, 80}), "1", 52);

        auto& revive =
            Widget("reviveButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {420, 260});
        ui.reviveButtonPanel = revive.gameObject();
        auto& ring =
            Widget("reviveLoadingImage", revive.transform(), {0.5f, 0.5f}, {0, 40}, {130, 130});
        auto& fill = ring.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::Circle("ring", 130);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Radial360;
        fill.fillOrigin = 2;
        fill.color = {0.35f, 0.85f, 0.4f, 1};
        fill.raycastTarget = false;
        ui.reviveLoadingImage = fill;
        auto& noThanks =
            Widget("NoThanksButtonClick", revive.transform(), {0.5f, 0.5f}, {0, -85}, {260, 64});
        noThanks.gameObject().AddComponent<Image>().sprite =
            Sprite::RoundedRectangle("no thanks", {260, 64}, 20);
        Caption(Widget("Label", noThanks.transform(), {0.5f, 0.5f}, {0, 0}, {260, 64}), "No thanks",
                30)
            .color = {0.1f, 0.1f, 0.12f, 1};
        Ref<UIGameController> screen = ui;
        auto& revButt = Widget("revButt", revive.transform(), {0.5f, 0.5f}, {0, 40}, {150, 150});
        revButt.gameObject().AddComponent<Image>().color = {1, 1, 1, 0};
        Caption(Widget("Label", revButt.transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}), "Revive",
                30);
        Ref<Game> session = game;
        revButt.gameObject().AddComponent<Button>().onClick.AddListener([session] {
            if (session) session->OnReviveClick();
        });
        ui.revButt = revButt.transform();
        noThanks.gameObject().AddComponent<Button>().onClick.AddListener([screen] {
            if (screen) screen->NoThanksButtonClick();
        });
        revive.gameObject().SetActive(false);

        auto& retry =
            Widget("retryButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {420, 200});
        ui.retryButtonPanel = retry.gameObject();
        auto& reset = Widget("OnResetClick", retry.transform(), {0.5f, 0.5f}, {0, 0}, {280, 90});
        auto& resetImage = reset.gameObject().AddComponent<Image>();
        resetImage.sprite = Sprite::RoundedRectangle("retry", {280, 90}, 26);
        resetImage.color = {0.95f, 0.55f, 0.15f, 1};
        Caption(Widget("Label", reset.transform(), {0.5f, 0.5f}, {0, 0}, {280, 90}), "Retry", 38)
            .color = {0.1f, 0.1f, 0.12f, 1};
        reset.gameObject().AddComponent<Button>().onClick.AddListener([screen] {
            if (screen) screen->OnResetClick();
        });
        retry.gameObject().SetActive(false);
        panel.gameObject().SetActive(false);
    }
    {
        auto& caption =
            Caption(Widget("videoNotAvailableText", canvas, {0.5f, 0.5f}, {0, -200}, {700, 70}),
                    "No video available right now", 36);
        ui.videoNotAvailableText = caption;
        caption.gameObject().SetActive(false);
    }

    // Session: Game first, so that its first frame has read the revive flag when
    // GameController's runs.
    game.weight = weightObject;
    game.player = player;
    game.objWeight = weightObject.transform();
    auto& controller = scene.CreateObject("GameController").AddComponent<GameController>();
    controller.player = skeleton;
    controller.map = map;
    controller.boxRight = boxRight.transform();
    controller.boxTop = boxTop.transform();
    controller.Ground = ground.transform();
}

}  // namespace leverleap
