/*
 * Assembles the home scene in code. BuildMainScreen() creates the profile store, the services, the
 * camera and the sound, then a canvas with its MenuScreenController, and hands both to one builder
 * after another. Each builder adds widgets to the canvas and stores in the controller those it
 * must reach later, such as the hero, the gem text and the animators. The order of the calls
 * matters: later widgets lie over earlier ones, and BuildHomeShopAndRewards() finds earlier ones
 * by their path.
 */
#include "game/home/MainScreen.h"

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/LevelAudioPrefab.h"
#include "game/core/Tags.h"
#include "game/home/HomeShopAndRewards.h"
#include "game/home/MainHomeController.h"
#include "game/home/MainScreenPanels.h"
#include "game/home/MenuScreenController.h"
#include "game/profile/GameDataController.h"
#include "game/scenes/PrefabParts.h"
#include "game/services/AppflyerInit.h"
#include "game/services/CrashlyticsInit.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/FacebookManager.h"
#include "game/services/LocalPushManager.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/ServiceSettings.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/ui/AnimUI.h"
#include "game/ui/AnimatorMotion.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kOrange{0.95f, 0.55f, 0.15f, 1};
constexpr Color kButton{0.98f, 0.96f, 0.90f, 1};

// A skyline 1280 wide from its ridge, left to right, standing on the picture's bottom edge;
// its highest point touches the picture's top. Centred on its box, as sprites are.
Sprite Skyline(const std::string& name, const std::vector<Vec2>& ridge) {
    // The two bottom corners close the outline, so a ridge has to run from x = 0 to x = 1280 by
    // itself.
    std::vector<Vec2> points{{0, 0}};
    points.insert(points.end(), ridge.begin(), ridge.end());
    points.push_back({1280, 0});
    float top = 0;
    for (Vec2 p : points) top = std::max(top, p.y);
    // Moves the origin to the middle of the box. For "bg hills" the top is 380, so the ground line
    // goes to y = -190 and the peak to 190, while x runs from -640 to 640.
    for (Vec2& p : points) p = {p.x - 640, p.y - top / 2};
    return Sprite::Polygon(name, std::move(points));
}

// An animator whose trigger takes it from its first state to its second once.
AnimatorController OneWay(const std::string& from, const std::string& to,
                          const std::string& trigger) {
    AnimatorController c;
    c.parameters = {{trigger, AnimatorParameterType::Trigger}};
    c.states = {{from, "", true}, {to, "", false}};
    // No transition leads out of the second state, so the animator stays there once triggered.
    c.transitions = {{from, to, {{trigger, ConditionMode::If}}}};
    return c;
}

// Gives an object its animator and the motion that plays along with it. In each use here the
// clip's name equals the controller's second state and its trigger; the names must be changed
// together. Without a fade graphic, as for the logo and the bottom band, the motion gets a null
// one.
Animator& Animate(GameObject& object, AnimatorController controller, AnimatorMotion::Clip clip,
                  Graphic* fade = nullptr) {
    auto& animator = object.AddComponent<Animator>(std::move(controller));
    auto& motion = object.AddComponent<AnimatorMotion>();
    motion.animator = animator;
    motion.fade = fade;
    motion.clips = {std::move(clip)};
    return animator;
}

// Makes a rounded button with a caption and a click handler. The name becomes the object's name,
// and other code looks some of these buttons up by it.
Button& HomeButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, const TextSource& label, Color colour, int fontSize,
                   std::function<void()> onClick) {
    auto& rect = Widget(name, parent, anchor, position, size);
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Sprite::RoundedRectangle(name, size, 24);
    image.color = colour;
    // The label keeps clear of the button's rounded ends and of the badge on its corner.
    const Vec2 inside{size.x > 120 ? size.x - 32 : size.x, size.y};
    // A button 220 wide leaves its label 188; the settings button, 64 wide, is under the limit of
    // 120 and gives its label the full width.
    Caption(Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, inside), label, fontSize)
        .color = kInk;
    auto& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

// A band standing on the bottom edge across the whole width, however wide the screen.
RectTransform& BottomBand(const std::string& name, Transform& parent, float height) {
    auto& band = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    band.pivot = {0.5f, 0};
    // The anchors already span the parent's width, so the 0 here means no extra width, not an
    // empty band.
    band.sizeDelta = {0, height};
    band.SetAnchoredPosition({0, 0});
    return band;
}

// Builds from back to front: sky, skyline, ground, plank, pivot block, hero. The pictures switch
// raycastTarget off so that they take no clicks.
void BuildBackground(Transform& canvas, MenuScreenController& screen) {
    auto& sky = GameObject::Create("Sky", &canvas).AddComponent<RectTransform>();
    sky.Stretch();
    auto& skyImage = sky.gameObject().AddComponent<Image>();
    skyImage.color = {0.55f, 0.78f, 0.93f, 1};
    skyImage.raycastTarget = false;
    auto& picture = BottomBand("posBG", canvas, 520);
    auto& image = picture.gameObject().AddComponent<Image>();
    image.color = {0.33f, 0.52f, 0.62f, 1};
    image.raycastTarget = false;
    screen.posBG = image;
    screen.spritesBG = HomeBackgrounds();
    // The first picture is the starting one; front() requires HomeBackgrounds() to return at least
    // one.
    image.sprite = screen.spritesBG.front();

    // The backdrop the hero stands on: the ground and a lever's pivot block.
    auto& ground = BottomBand("Ground", canvas, 170);
    auto& groundImage = ground.gameObject().AddComponent<Image>();
    groundImage.color = {0.38f, 0.62f, 0.30f, 1};
    groundImage.raycastTarget = false;
    // The heights stack up: the ground is 170 high, the pivot block stands on it and reaches 170 +
    // 50 = 220, the plank lies there and reaches 220 + 22 = 242, which is the hero's y. Changing
    // one means moving what stands above it.
    auto& plank = Widget("Backdrop", canvas, {0.5f, 0}, {0, 220}, {300, 22});
    auto& plankImage = plank.gameObject().AddComponent<Image>();
    plankImage.sprite = Sprite::RoundedRectangle("plank", {300, 22}, 8);
    plankImage.color = {0.55f, 0.36f, 0.20f, 1};
    plankImage.raycastTarget = false;
    auto& pivot = Widget("Pivot", canvas, {0.5f, 0}, {0, 170}, {60, 50});
    auto& pivotImage = pivot.gameObject().AddComponent<Image>();
    pivotImage.sprite = Sprite::Triangle("pivot", {60, 50});
    pivotImage.color = {0.42f, 0.27f, 0.15f, 1};
    pivotImage.raycastTarget = false;

    auto& heroRect = Widget("playerStart", canvas, {0.5f, 0}, {0, 242}, {10, 10});
    // Skins are named "Char" plus the hero id, so this starts as hero 20; the dressHomeHero hook
    // changes the skin later through screen.playerStart.
    auto& hero = heroRect.gameObject().AddComponent<SkeletonGraphic>("hero", "Char20");
    hero.scale = 150;
    hero.SetAnimation(0, "idle", true);
    screen.playerStart = hero;
}

void BuildTopBar(Transform& canvas, MenuScreenController& screen) {
    // The click handlers keep this Ref instead of a plain reference: once the screen is destroyed
    // it tests false and a click does nothing.
    Ref<MenuScreenController> s = screen;
    auto& logo = Widget("logo", canvas, {0.5f, 1}, {0, -40}, {700, 110});
    Caption(logo, Tr("game.title"), 84).color = {1, 1, 1, 1};
    // The offset of 300 upwards exceeds the 40 + 110 = 150 the logo takes up below the top edge,
    // so it leaves the screen completely.
    screen.logoMoveAnimator = Animate(logo.gameObject(), OneWay("Idle", "Start", "Start"),
                                      {"Start", 0.6f, Vec3{0, 300, 0}, std::nullopt});

    // The names "Gems" and "GemIcon" are part of the path "Canvas/Gems/GemIcon" by which
    // BuildHomeShopAndRewards() finds the icon; under other names the flying gems would not be
    // built.
    auto& gems = Widget("Gems", canvas, {0, 1}, {40, -40}, {230, 64});
    gems.pivot = {0, 1};
    auto& back = gems.gameObject().AddComponent<Image>();
    back.sprite = Sprite::RoundedRectangle("gem bar", {230, 64}, 32);
    back.color = {0, 0, 0, 0.35f};
    back.raycastTarget = false;
    auto& gemIcon = Widget("GemIcon", gems.transform(), {0, 0.5f}, {36, 0}, {44, 44});
    auto& gem = gemIcon.gameObject().AddComponent<Image>();
    // Corners 22 from the centre fill the 44 by 44 box exactly.
    gem.sprite = Sprite::Polygon("gem", {{0, 22}, {22, 0}, {0, -22}, {-22, 0}});
    gem.color = {0.35f, 0.9f, 1, 1};
    gem.raycastTarget = false;
    auto& amount =
        Caption(Widget("diamondText", gems.transform(), {0, 0.5f}, {70, 0}, {150, 60}), "0", 36);
    screen.diamondText = amount;

    // The 124 is the settings button's margin of 40, its width of 64 and a gap of 20.
    HomeButton("ShowRanking", canvas, {1, 1}, {-124, -40}, {170, 64}, Tr("home.ranking"), kButton,
               28, [s] {
                   if (s) s->ShowRanking();
               });
    HomeButton("ShowSetting", canvas, {1, 1}, {-40, -40}, {64, 64}, "⚙", kButton, 40, [s] {
        if (s) s->ShowSetting();
    });
}

void BuildPanelButtons(Transform& canvas, MenuScreenController& screen) {
    Ref<MenuScreenController> s = screen;
    // One row of the button column: the object's name, the key of its translated text and the
    // screen's method a click calls.
    struct Entry {
        const char* name;
        const char* label;
        void (MenuScreenController::*handler)();
    };
    // "HeroesButtonlick" and "QuestButtonClick" are also looked up under "Canvas/" to attach the
    // dot and the quests' badge, so their spelling must match there.
    const Entry left[] = {
        {"HeroesButtonlick", "home.heroes", &MenuScreenController::HeroesButtonlick},
        {"QuestButtonClick", "home.quests", &MenuScreenController::QuestButtonClick},
        {"DailyRewardButtonClick", "home.daily", &MenuScreenController::DailyRewardButtonClick},
        {"OfflineRewardButtonClick", "home.offline",
         &MenuScreenController::OfflineGemsButtonClick}};
    // The buttons sit at -150, -240, -330 and -420: each is 70 high with a gap of 20.
    float y = -150;
    for (const Entry& e : left) {
        // Copied out of the entry because the click comes long after this function has returned,
        // when the local array no longer exists.
        auto handler = e.handler;
        HomeButton(e.name, canvas, {0, 1}, {40, y}, {220, 70}, Tr(e.label), kButton, 28,
                   [s, handler] {
                       if (MenuScreenController* screenNow = s.get()) (screenNow->*handler)();
                   });
        y -= 90;
    }
}

void BuildBottom(Transform& canvas, MenuScreenController& screen) {
    Ref<MenuScreenController> s = screen;
    auto& shadow = BottomBand("shadowBottom", canvas, 150);
    auto& shade = shadow.gameObject().AddComponent<Image>();
    shade.color = {0, 0, 0, 0.25f};
    shade.raycastTarget = false;
    // The band slides down by 260, well past its own height of 150, and takes the play button with
    // it.
    screen.shadowBottomMoveAnimator = Animate(shadow.gameObject(), OneWay("Idle", "Start", "Start"),
                                              {"Start", 0.6f, Vec3{0, -260, 0}, std::nullopt});
    // A child of the band, so that one animator moves both. The 27 centres it in height: (150 -
    // 96) / 2.
    HomeButton("StartButton", shadow.transform(), {0.5f, 0}, {0, 27}, {320, 96}, Tr("home.play"),
               kOrange, 44, [s] {
                   if (s) s->TapToPlayButtonClick();
               });
}

// A full-screen cover that starts transparent and lets clicks through; the "Close" trigger fades
// it to opaque.
void BuildTransition(Transform& canvas, MenuScreenController& screen) {
    auto& cover = GameObject::Create("sceneTransition", &canvas).AddComponent<RectTransform>();
    cover.Stretch();
    auto& image = cover.gameObject().AddComponent<Image>();
    image.color = {0.05f, 0.06f, 0.09f, 0};
    image.raycastTarget = false;
    // The clip has no offset, only the target opacity 1, which is why the image is passed as the
    // fade graphic.
    auto& animator = Animate(cover.gameObject(), OneWay("Open", "Close", "Close"),
                             {"Close", 0.8f, std::nullopt, 1.0f}, &image);
    screen.sceneTransitionAnimator = animator;
}

}  // namespace

// The skylines the home screen can show, in the order spritesBG keeps them. Points that share an x
// make upright walls: in "bg city" the line climbs at x = 120 from 300 to 420. Each ridge starts
// at x = 0 and ends at x = 1280, as Skyline() needs.
std::vector<Sprite> HomeBackgrounds() {
    return {
        Skyline(
            "bg hills",
            {{0, 300}, {200, 380}, {420, 300}, {640, 360}, {860, 290}, {1080, 370}, {1280, 310}}),
        Skyline("bg mountains", {{0, 280},
                                 {180, 470},
                                 {330, 330},
                                 {520, 560},
                                 {720, 320},
                                 {900, 500},
                                 {1100, 300},
                                 {1280, 430}}),
        Skyline("bg city", {{0, 300},   {120, 300}, {120, 420},  {240, 420},  {240, 340},
                            {330, 340}, {330, 500}, {450, 500},  {450, 360},  {600, 360},
                            {600, 460}, {720, 460}, {720, 320},  {860, 320},  {860, 540},
                            {960, 540}, {960, 380}, {1100, 380}, {1100, 450}, {1280, 450}}),
        Skyline("bg dunes",
                {{0, 260}, {300, 330}, {560, 250}, {860, 320}, {1100, 240}, {1280, 290}}),
        Skyline("bg pines", {{0, 280},
                             {60, 420},
                             {120, 280},
                             {200, 460},
                             {280, 280},
                             {380, 400},
                             {460, 280},
                             {560, 470},
                             {660, 280},
                             {740, 390},
                             {820, 280},
                             {920, 450},
                             {1020, 280},
                             {1100, 410},
                             {1180, 280},
                             {1240, 380},
                             {1280, 300}}),
    };
}

void BuildMainScreen(Scene& scene) {
    GameDataController::CreateOrWake(scene);  // first: the home screen reads the profile
    // The tuning values' defaults are there for every reader, whichever starts first: a read
    // registers them when the wrapper has not yet.
    scene.CreateObject("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
    scene.CreateObject("LogEventFireBase").AddComponent<LogEventFireBase>();
    // Holds the death and revive counters that the exit panel reports when the player quits.
    scene.CreateObject("DataPrefebLogEnvent").AddComponent<DataPrefebLogEnvent>();
    // The outside services start with the home scene.
    scene.CreateObject("AppflyerInit").AddComponent<AppflyerInit>();
    scene.CreateObject("CrashlyticsInit").AddComponent<CrashlyticsInit>();
    // Kept by reference because the home panels are given its address below.
    auto& social = scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
    scene.CreateObject("LocalPushManager").AddComponent<LocalPushManager>();
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = tags::MainCamera;
    // The same blue as the Sky image, so any area the canvas leaves bare blends in.
    cameraObject.AddComponent<Camera>().backgroundColor = {0.55f, 0.78f, 0.93f, 1};
    BuildLevelAudio(scene);

    scene.CreateObject("AnimUI").AddComponent<AnimUI>();  // the panels' pop-ups and shakes
    // Its Start() builds the hero cards through shopMainHomeController, which
    // BuildHomeShopAndRewards() sets further down, before the first frame.
    auto& home = scene.CreateObject("MainHomeController").AddComponent<MainHomeController>();
    // The name is the root of every "Canvas/..." path the screen's parts are found by.
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    // The screen's object comes before the panels' controllers: it runs first each frame.
    auto& screen =
        GameObject::Create("MenuScreenController", &canvas).AddComponent<MenuScreenController>();
    home.menuScreen = screen;

    BuildBackground(canvas, screen);
    BuildTopBar(canvas, screen);
    BuildPanelButtons(canvas, screen);
    BuildBottom(canvas, screen);
    // Has to follow the top bar and the panel buttons: it looks up the gem icon and the heroes and
    // quests buttons, and leaves out the dot or the flying gems when their object is not there.
    BuildHomeShopAndRewards(canvas, home, screen);
    const ServiceSettings settings = ServiceSettings::Load();
    // Without an identifier the link stays empty instead of pointing to a store page with no id.
    const std::string storeLink = settings.applicationIdentifier.empty()
                                      ? std::string()
                                      : "market://details?id=" + settings.applicationIdentifier;
    BuildHomePanels(canvas, screen, storeLink, &social);
    // Comes last so that the cover lies over every panel when it closes.
    BuildTransition(canvas, screen);
}

}  // namespace leverleap
