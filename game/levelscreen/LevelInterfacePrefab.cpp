#include "game/levelscreen/LevelInterfacePrefab.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Required.h"
#include "game/hero/Player.h"
#include "game/language/LocalizedText.h"
#include "game/level/Game.h"
#include "game/level/TriggerLever.h"
#include "game/levelscreen/LevelHudLayout.h"
#include "game/levelscreen/LevelScreenTexts.h"
#include "game/levelscreen/PauseController.h"
#include "game/levelscreen/UIGameController.h"
#include "game/scenes/PrefabParts.h"
#include "game/ui/AnimUI.h"
#include "game/world/ObjectAutoScaler.h"

namespace leverleap {

using namespace engine;

// The level screen is laid out for a phone held sideways, in the canvas's 1280 x 720
// space, which grows wider on wider screens: everything hangs from the corner or the edge it
// belongs to, so a wide screen spreads the corners apart and never crowds the middle. The
// hold button sits where the right thumb rests; the reading goes top-left to top-right.

namespace {

const Color kPlate{0.05f, 0.07f, 0.12f, 0.45f};
const Color kOrange{0.95f, 0.55f, 0.15f, 1};
const Color kGreen{0.30f, 0.78f, 0.40f, 1};
const Color kInk{0.10f, 0.10f, 0.12f, 1};
const Color kGem{0.40f, 0.88f, 0.98f, 1};
// Behind a panel the world is dimmed; the panel itself is opaque.
const Color kDim{0.02f, 0.03f, 0.06f, 0.72f};
const Color kCard{0.1f, 0.13f, 0.2f, 1};

/// A picture that lets touches through to what lies under it.
Image& Picture(RectTransform& rect, Sprite sprite, Color colour) {
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

/// A dark rounded plate that keeps white captions readable over the sky.
RectTransform& Plate(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    auto& rect = Widget(name, parent, anchor, position, size);
    Picture(rect, Sprite::RoundedRectangle(name, size, size.y / 2), kPlate);
    return rect;
}

RectTransform& HudWidget(const std::string& name, Transform& parent, const hud::Placement& at) {
    return Widget(name, parent, at.anchor, at.position, at.size);
}

RectTransform& HudPlate(const std::string& name, Transform& parent, const hud::Placement& at) {
    return Plate(name, parent, at.anchor, at.position, at.size);
}

/// A rounded button with a centred label; the click goes to onClick.
Button& LabelButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, const TextSource& label, Color colour,
                    std::function<void()> onClick) {
    auto& rect = Widget(name, parent, anchor, position, size);
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Sprite::RoundedRectangle(name, size, size.y * 0.3f);
    image.color = colour;
    Caption(Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, size), label,
            static_cast<int>(size.y * 0.42f))
        .color = kInk;
    auto& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

Sprite Gem(const std::string& name) {
    return Sprite::Polygon(name, {{0, -20}, {18, 4}, {10, 14}, {-10, 14}, {-18, 4}});
}

// Plays an interface clip each time its animator enters the clip's state: the animator
// holds the triggers the game sets, the clip is the tween the editor would have drawn.
class InterfaceClip : public Component {
public:
    Ref<Animator> animator;
    std::string state;
    std::function<Routine()> clip;

    void Update() override { Watch(); }
    void LateUpdate() override { Watch(); }

private:
    void Watch() {
        Animator* a = animator.get();
        if (!a) return;
        a->Evaluate();
        const bool inState = a->currentState() == state;
        // Entering again restarts the state's clock.
        if (inState && (!m_wasInState || a->stateTime() < m_lastTime)) {
            StopAllRoutines();
            StartRoutine(clip());
        }
        m_wasInState = inState;
        m_lastTime = a->stateTime();
    }
    bool m_wasInState = false;
    float m_lastTime = 0;
};

// Shows one object exactly while another is shown; it sits on an object that stays awake.
class ShownWith : public Component {
public:
    void Follow(GameObject& follower, GameObject& leader) {
        m_follower = follower;
        m_leader = leader;
    }
    void LateUpdate() override {
        if (m_follower && m_leader && m_follower->activeSelf() != m_leader->activeSelf())
            m_follower->SetActive(m_leader->activeSelf());
    }

private:
    Ref<GameObject> m_follower, m_leader;
};

// The aiming controls as the moment wants them. The hold button reads as not ready (dimmed)
// until a press would charge: at the start of an attempt, while the hero flies, while the
// tutorial holds the charge; a press made meanwhile is kept and charges the moment it may.
// From the blow that ends an attempt until the next one, the hold button, the power bar and
// the angle fade out: nothing there looks live behind the death.
class AimControlsLook : public Component {
public:
    Ref<Game> game;
    /// The hold button, then the other aiming controls.
    Ref<GameObject> hold;
    std::vector<Ref<GameObject>> others;

    void Start() override {
        Collect(hold.get(), true);
        for (auto& other : others) Collect(other.get(), false);
    }
    void LateUpdate() override {
        const Game* session = game.get();
        const Player* hero = Required<Player>(*this);
        // Over: a blow ended the attempt, or the finish was reached.
        const bool over = hero && (hero->stopCamera || hero->isDie || hero->check ||
                                   (hero->leftFoot && hero->leftFoot->check));
        const float target = over ? 0.0f : 1.0f;
        // A quarter of a second to fade.
        const float step = Time::unscaledDeltaTime / 0.25f;
        m_shown =
            m_shown < target ? std::min(target, m_shown + step) : std::max(target, m_shown - step);
        const bool ready = session && session->isAllowInitWeight && !session->isTutorialWeigh;
        for (Part& part : m_parts) {
            const float alpha = part.base * m_shown * (part.hold && !ready ? 0.4f : 1.0f);
            if (part.image) part.image->color.a = alpha;
            if (part.text) part.text->color.a = alpha;
        }
    }

private:
    struct Part {
        Ref<Image> image;
        Ref<Text> text;
        float base = 1;
        bool hold = false;
    };
    void Collect(GameObject* root, bool isHold) {
        if (!root) return;
        if (auto* image = root->GetComponent<Image>())
            m_parts.push_back({image, nullptr, image->color.a, isHold});
        if (auto* text = root->GetComponent<Text>())
            m_parts.push_back({nullptr, text, text->color.a, isHold});
        for (Transform* child : root->transform().children()) Collect(&child->gameObject(), isHold);
    }
    std::vector<Part> m_parts;
    float m_shown = 1;
};

// The clips. Their arguments are copied into the routine, which outlives the call.
Routine FlyIn(Ref<RectTransform> caption) {
    if (!caption) co_return;
    const Vec2 home = caption->anchoredPosition();
    caption->SetAnchoredPosition({home.x + 900, home.y});
    tween::LocalMoveX(caption->transform(), home.x, 0.4f).SetEase(tween::Ease::OutBack);
    co_await WaitForSeconds(2.2f);
    if (caption) caption->gameObject().SetActive(false);
}

Routine FadeAway(Ref<Image> shade) {
    if (!shade) co_return;
    shade->gameObject().SetActive(true);
    shade->color.a = 1;
    tween::Fade(*shade, shade->color, 0, 0.5f);
    co_await WaitForSeconds(0.5f);
    if (shade) shade->gameObject().SetActive(false);
}

/// An animator that enters `state` whenever `trigger` is set, with the clip to play then.
Animator& ClipAnimator(GameObject& holder, const std::string& trigger, const std::string& state,
                       std::function<Routine()> clip) {
    AnimatorController controller;
    controller.parameters = {{trigger, AnimatorParameterType::Trigger}};
    controller.states = {{"Idle", "", true}, {state, "", false}};
    AnimatorTransition enter;
    enter.to = state;
    enter.conditions = {{trigger, ConditionMode::If}};
    enter.canTransitionToSelf = true;
    controller.transitions = {enter};
    auto& animator = holder.AddComponent<Animator>(std::move(controller));
    auto& player = holder.AddComponent<InterfaceClip>();
    player.animator = animator;
    player.state = state;
    player.clip = std::move(clip);
    return animator;
}

// Top-left the level and the gems, top-centre the score, top-right the hint and the pause
// buttons; bottom-left the angle, bottom-centre the charge, bottom-right the hold button.
void BuildHud(Transform& canvas, UIGameController& ui, Game& game, PauseController& pause) {
    {
        // The caption and its plate are one object: the game-over hides both.
        ui.txtLevel =
            Caption(HudPlate("txtLevel", canvas, hud::kLevel), Tr("level.label", {"1"}), 32);
        // The counter is imgCoin: the game-over hides the icon and the count together.
        auto& gems = HudPlate("imgCoin", canvas, hud::kGems);
        Picture(Widget("Icon", gems.transform(), {0, 0.5f}, {14, 0}, {36, 34}), Gem("gem"), kGem);
        ui.imgCoin = gems.gameObject();
        auto& gemText =
            Caption(Widget("gemText", gems.transform(), {1, 0.5f}, {-16, 0}, {106, 56}), "0", 32);
        gemText.alignment = TextAnchor::MiddleRight;
        ui.gemText = gemText;
    }
    {
        HudPlate("ScorePlate", canvas, hud::kScore);
        ui.scoreText = Caption(HudWidget("scoreText", canvas, hud::kScore), "0", 54);
    }
    {
        Ref<PauseController> paused = pause;
        auto& rect = HudWidget("pauseButton", canvas, hud::kPause);
        auto& image = rect.gameObject().AddComponent<Image>();
        image.sprite = Sprite::RoundedRectangle("pause", {88, 88}, 26);
        image.color = kPlate;
        for (float x : {-13.0f, 13.0f})
            Picture(Widget("Bar", rect.transform(), {0.5f, 0.5f}, {x, 0}, {14, 42}),
                    Sprite::RoundedRectangle("pause bar", {14, 42}, 4), Color::white());
        auto& button = rect.gameObject().AddComponent<Button>();
        button.onClick.AddListener([paused] {
            if (paused) paused->PauseButtonClick();
        });
        pause.pauseButton = button;
        ui.imgPause = rect.gameObject();
    }
    {
        auto& rect = HudWidget("btnHint", canvas, hud::kHint);
        auto& image = rect.gameObject().AddComponent<Image>();
        image.sprite = Sprite::RoundedRectangle("hint", {88, 88}, 26);
        image.color = kPlate;
        Picture(Widget("Bulb", rect.transform(), {0.5f, 0.5f}, {0, 6}, {40, 40}),
                Sprite::Circle("bulb", 40), {1, 0.9f, 0.35f, 1});
        Picture(Widget("Base", rect.transform(), {0.5f, 0.5f}, {0, -22}, {20, 12}),
                Sprite::RoundedRectangle("bulb base", {20, 12}, 3), Color::white());
        game.btnHint = rect.gameObject().AddComponent<Button>();
        ui.imgHint = rect.gameObject();
    }
    {
        auto& plate = HudPlate("AnglePlate", canvas, hud::kAngle);
        const Vec2 size = hud::kAngle.size;
        plate.gameObject().GetComponent<Image>()->sprite =
            Sprite::RoundedRectangle("angle plate", size, 22);
        auto& label = Caption(Widget("Label", plate.transform(), {0, 0.5f}, {10, 0}, {108, size.y}),
                              Tr("level.angle"), 22);
        label.color = {1, 1, 1, 0.8f};
        label.alignment = TextAnchor::MiddleLeft;
        auto& angle = Caption(
            Widget("txtAngle", plate.transform(), {1, 0.5f}, {-30, 0}, {60, size.y}), "45", 38);
        angle.alignment = TextAnchor::MiddleRight;
        ui.txtAngle = angle;
        Caption(Widget("Degrees", plate.transform(), {1, 0.5f}, {-8, 8}, {22, 36}), "°", 28);
    }
    {
        const Vec2 size = hud::kPowerBar.size;
        auto& bar = HudWidget("PowerBar", canvas, hud::kPowerBar);
        Picture(bar, Sprite::RoundedRectangle("bar", size, size.y / 2),
                {0.05f, 0.07f, 0.12f, 0.7f});
        const Vec2 inner{size.x - 10, size.y - 10};
        auto& fillRect = Widget("Fill", bar.transform(), {0.5f, 0.5f}, {0, 0}, inner);
        auto& fill =
            Picture(fillRect, Sprite::RoundedRectangle("bar fill", inner, inner.y / 2), kOrange);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        fill.fillAmount = 0;
        game.powerBar = fill;
        // The charge reads at the bar's right end, in the same low row, and moves with it.
        auto& power = Caption(
            Widget("powerText", bar.transform(), {1, 0.5f}, {88, 0}, {80, size.y}), "0", 22);
        power.alignment = TextAnchor::MiddleLeft;
        ui.powerText = power;
    }
    {
        // Big and in the corner the right thumb already covers; its press charges.
        auto& tap = HudWidget("TapButton", canvas, hud::kHold);
        const float ringSize = hud::kHold.size.x, faceSize = ringSize - 18;
        auto& ring = tap.gameObject().AddComponent<Image>();
        ring.sprite = Sprite::Circle("hold ring", ringSize);
        ring.color = {1, 1, 1, 0.35f};
        Picture(Widget("Face", tap.transform(), {0.5f, 0.5f}, {0, 0}, {faceSize, faceSize}),
                Sprite::Circle("hold face", faceSize), kOrange);
        Caption(Widget("Label", tap.transform(), {0.5f, 0.5f}, {0, 0}, {ringSize, 40}),
                Tr("level.hold"), 26)
            .color = kInk;
        auto& look = canvas.gameObject().AddComponent<AimControlsLook>();
        look.game = game;
        look.hold = tap.gameObject();
        for (const char* other : {"PowerBar", "AnglePlate"})
            if (Transform* found = canvas.Find(other)) look.others.push_back(found->gameObject());
        auto& button = tap.gameObject().AddComponent<Button>();
        Ref<Game> session = game;
        button.onPointerDown.AddListener([session] {
            if (session) session->InitWeightPointerDown();
        });
        button.onPointerUp.AddListener([session] {
            if (session) session->InitWeightPointerUp();
        });
    }
}

// Over the level, under every panel: the pop-ups ("+10" where a gem was taken, "+1" over
// a landing) and the win banner with the level's number and the gems taken in it.
void BuildLevelFeedback(Transform& canvas, UIGameController& ui) {
    auto& holder = GameObject::Create("PopUps", &canvas).AddComponent<RectTransform>();
    holder.Stretch();
    auto& popUp =
        Caption(Widget("PopUpTemplate", holder.transform(), {0, 0}, {0, 0}, {200, 60}), "+10", 38);
    popUp.gameObject().SetActive(false);
    ui.popUpTemplate = popUp;

    // High in the view, beside the score: under it the hero stands on the finish, between
    // its flags, framed in the middle of the view.
    const Vec2 size{470, 180};
    auto& banner = Widget("levelComplete", canvas, {0.5f, 1}, {0, -38}, size);
    Picture(banner, Sprite::RoundedRectangle("level complete", size, 40),
            {0.1f, 0.13f, 0.2f, 0.94f});
    auto& title = Caption(Widget("Title", banner.transform(), {0.5f, 1}, {0, -16}, {size.x, 70}),
                          "Level complete", 48);
    LocalizedText::Attach(title, Tr("level.complete"));
    title.color = {1, 0.85f, 0.3f, 1};
    ui.levelCompleteNumber = Caption(
        Widget("Level", banner.transform(), {0.5f, 0}, {-110, 20}, {220, 60}), "Level 1", 36);
    auto& gems = Widget("Gems", banner.transform(), {0.5f, 0}, {120, 20}, {200, 60});
    Picture(Widget("Icon", gems.transform(), {0, 0.5f}, {10, 0}, {36, 34}), Gem("gem"), kGem);
    auto& count =
        Caption(Widget("Count", gems.transform(), {1, 0.5f}, {-10, 0}, {140, 60}), "+0", 36);
    count.alignment = TextAnchor::MiddleLeft;
    ui.levelCompleteGems = count;
    ui.levelComplete = banner.gameObject();
    banner.gameObject().SetActive(false);
}

// The two tutorial captions, in the top row where the tutorial's prompts read, over nothing
// of the level: each panel types the text its hidden twin holds.
void BuildTutorialCaptions(Transform& canvas, UIGameController& ui) {
    struct Tutorial {
        const char* panel;
        const char* caption;
        Ref<GameObject>* panelField;
        Ref<Text>* typed;
        Ref<Text>* full;
    };
    const Tutorial tutorials[] = {
        {"panelTutorialAngle", "tutorial.angle", &ui.panelTutorialAngle, &ui.txtTuto1,
         &ui.hideTxtTuto1},
        {"panelTutorialMass", "tutorial.mass", &ui.panelTutorialMass, &ui.txtTuto2,
         &ui.hideTxtTuto2},
    };
    int index = 1;
    for (const Tutorial& t : tutorials) {
        const Vec2 size = hud::kTutorialBanner.size, inner = size - Vec2{30, 16};
        auto& panel = HudPlate(t.panel, canvas, hud::kTutorialBanner);
        // Darker than the other plates: the sky and the sun behind them are bright.
        Image& plate = *panel.gameObject().GetComponent<Image>();
        plate.sprite = Sprite::RoundedRectangle(t.panel, size, 30);
        plate.color = {0.05f, 0.07f, 0.12f, 0.8f};
        auto& typed = Caption(Widget("txtTuto" + std::to_string(index), panel.transform(),
                                     {0.5f, 0.5f}, {0, 0}, inner),
                              "", 30);
        auto& full = Caption(Widget("hideTxtTuto" + std::to_string(index), panel.transform(),
                                    {0.5f, 0.5f}, {0, 0}, inner),
                             Tr(t.caption), 30);
        typed.fontSize = full.fontSize;  // the typed copy at the size the words fit
        full.gameObject().SetActive(false);
        *t.panelField = panel.gameObject();
        *t.typed = typed;
        *t.full = full;
        panel.gameObject().SetActive(false);
        ++index;
    }
}

// The game-over panel: the revive offer (the revive button in its countdown ring, and the
// refusal under it), then the retry (the title, the level plate sliding up, retry and home).
void BuildGameOver(Transform& canvas, UIGameController& ui, Game& game) {
    Ref<UIGameController> screen = ui;
    auto& panel = GameObject::Create("GameOverPanel", &canvas).AddComponent<RectTransform>();
    panel.Stretch();
    // The world stays in sight, dimmed, behind an opaque card.
    panel.gameObject().AddComponent<Image>().color = kDim;
    ui.GameOverPanel = panel.gameObject();
    {
        auto& revive =
            Widget("reviveButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {520, 560});
        ui.reviveButtonPanel = revive.gameObject();
        Picture(Widget("Card", revive.transform(), {0.5f, 0.5f}, {0, 20}, {560, 600}),
                Sprite::RoundedRectangle("revive card", {560, 600}, 40), kCard);
        Caption(Widget("Title", revive.transform(), {0.5f, 0.5f}, {0, 215}, {520, 60}),
                Tr("level.continue"), 52);
        auto& glow = Widget("bigGlow", revive.transform(), {0.5f, 0.5f}, {0, 30}, {270, 270});
        Picture(glow, Sprite::Circle("glow", 270), {1, 0.85f, 0.3f, 0.35f});
        ui.bigGlow = glow.transform();
        auto& ring =
            Widget("reviveLoadingImage", revive.transform(), {0.5f, 0.5f}, {0, 30}, {230, 230});
        auto& fill = Picture(ring, Sprite::Circle("ring", 230), kGreen);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Radial360;
        fill.fillOrigin = 2;
        ui.reviveLoadingImage = fill;
        Picture(Widget("RingInside", revive.transform(), {0.5f, 0.5f}, {0, 30}, {200, 200}),
                Sprite::Circle("ring inside", 200), {0.08f, 0.1f, 0.16f, 1});
        auto& revButt = Widget("revButt", revive.transform(), {0.5f, 0.5f}, {0, 30}, {176, 176});
        revButt.gameObject().AddComponent<Image>().sprite = Sprite::Circle("revive", 176);
        revButt.gameObject().GetComponent<Image>()->color = kGreen;
        Picture(Widget("Play", revButt.transform(), {0.5f, 0.5f}, {4, 28}, {40, 44}),
                Sprite::Polygon("play", {{-20, -22}, {20, 0}, {-20, 22}}), Color::white());
        Caption(Widget("Label", revButt.transform(), {0.5f, 0.5f}, {0, -30}, {176, 50}),
                Tr("level.revive"), 36);
        Ref<Game> session = game;
        revButt.gameObject().AddComponent<Button>().onClick.AddListener([session] {
            if (session) session->OnReviveClick();
        });
        ui.revButt = revButt.transform();
        LabelButton("NoThanksButtonClick", revive.transform(), {0.5f, 0.5f}, {0, -150}, {260, 64},
                    Tr("level.no_thanks"), {0.9f, 0.9f, 0.92f, 1}, [screen] {
                        if (screen) screen->NoThanksButtonClick();
                    });
        revive.gameObject().SetActive(false);

        // The pulse of the revive button and its glow starts with the scene and beats for
        // as long as it lasts, so the offer comes in pulsing. Its starter stands apart from
        // the hidden panel: on the button itself it would wake only with the offer and fit
        // the button to the camera as the death's zoom left it.
        auto& starter = GameObject::Create("ReviveButtonPulse", &canvas);
        auto& scaler = starter.AddComponent<ObjectAutoScaler>();
        Ref<Transform> button = revButt.transform(), halo = glow.transform();
        scaler.pulse = [button, halo]() -> Routine {
            AnimUI* anim = AnimUI::instance.get();
            return anim ? anim->AnimReviveButton(button, halo) : Routine{};
        };
    }
    {
        // Behind the retry: shown with its buttons.
        auto& card = Widget("RetryCard", panel.transform(), {0.5f, 0.5f}, {0, 25}, {760, 560});
        Picture(card, Sprite::RoundedRectangle("retry card", {760, 560}, 40), kCard);
        auto& title =
            Caption(Widget("animGameOver", panel.transform(), {0.5f, 0.5f}, {0, 200}, {800, 90}),
                    Tr("level.game_over"), 76);
        title.color = {1, 0.42f, 0.3f, 1};
        ui.animGameOver = title.gameObject();
        title.gameObject().SetActive(false);

        // Low enough that the plate's springy arrival stops short of the title.
        auto& posInfo = Widget("posInfo", panel.transform(), {0.5f, 0.5f}, {0, 20}, {10, 10});
        ui.posInfo = posInfo.transform();
        // Below the screen until the retry slides it up to posInfo.
        auto& score = Plate("imgScore", panel.transform(), {0.5f, 0.5f}, {0, -600}, {340, 120});
        score.gameObject().GetComponent<Image>()->sprite =
            Sprite::RoundedRectangle("score plate", {340, 120}, 30);
        Caption(Widget("Label", score.transform(), {0.5f, 0.5f}, {0, 30}, {340, 40}),
                Tr("level.level"), 28)
            .color = {1, 1, 1, 0.8f};
        ui.endScore = Caption(
            Widget("endScore", score.transform(), {0.5f, 0.5f}, {0, -18}, {340, 70}), "1", 60);
        ui.imgScore = score.transform();

        auto& retry =
            Widget("retryButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, -150}, {640, 110});
        ui.retryButtonPanel = retry.gameObject();
        LabelButton("OnResetClick", retry.transform(), {0.5f, 0.5f}, {-160, 0}, {280, 96},
                    Tr("level.retry"), kOrange, [screen] {
                        if (screen) screen->OnResetClick();
                    });
        LabelButton("OnMainMenuClick", retry.transform(), {0.5f, 0.5f}, {160, 0}, {280, 96},
                    Tr("level.home"), {0.9f, 0.9f, 0.92f, 1}, [screen] {
                        if (screen) screen->OnMainMenuClick();
                    });
        retry.gameObject().SetActive(false);
        card.gameObject().SetActive(false);
        panel.gameObject().AddComponent<ShownWith>().Follow(card.gameObject(), retry.gameObject());
    }
    panel.gameObject().SetActive(false);
}

// The pause panel over everything in play, with resume and home.
void BuildPausePanel(Transform& canvas, PauseController& pause) {
    Ref<PauseController> paused = pause;
    auto& panel = GameObject::Create("pausePanel", &canvas).AddComponent<RectTransform>();
    panel.Stretch();
    panel.gameObject().AddComponent<Image>().color = kDim;
    auto& box = Widget("Box", panel.transform(), {0.5f, 0.5f}, {0, 0}, {520, 400});
    Picture(box, Sprite::RoundedRectangle("pause box", {520, 400}, 40), kCard);
    Caption(Widget("Title", box.transform(), {0.5f, 0.5f}, {0, 130}, {520, 80}), Tr("pause.title"),
            60);
    LabelButton("ResumeButtonClick", box.transform(), {0.5f, 0.5f}, {0, 10}, {340, 96},
                Tr("pause.resume"), kGreen, [paused] {
                    if (paused) paused->ResumeButtonClick();
                });
    LabelButton("QuitButtonClick", box.transform(), {0.5f, 0.5f}, {0, -110}, {340, 96},
                Tr("pause.home"), {0.9f, 0.9f, 0.92f, 1}, [paused] {
                    if (paused) paused->QuitButtonClick();
                });
    pause.pausePanel = panel.gameObject();
    panel.gameObject().SetActive(false);
}

// The caption saying no video is available flies in from the right, stays a moment and
// fades; the scene opens behind a cover that fades away.
void BuildClips(Transform& canvas, UIGameController& ui) {
    {
        auto& plate = Plate("videoNotAvailableText", canvas, {0.5f, 0.5f}, {0, -235}, {640, 56});
        plate.gameObject().GetComponent<Image>()->color = {0.05f, 0.07f, 0.12f, 0.85f};
        auto& text = plate.gameObject().AddComponent<Text>();
        LocalizedText::Attach(text, Tr("level.no_video"));
        text.fontSize = 32;
        text.alignment = TextAnchor::MiddleCenter;
        text.raycastTarget = false;
        ui.videoNotAvailableText = text;
        plate.gameObject().SetActive(false);
        Ref<RectTransform> caption = plate;
        ui.notLoadVideoTextAnimator =
            ClipAnimator(canvas.gameObject(), "Fly", "Fly", [caption] { return FlyIn(caption); });
    }
    {
        auto& cover = GameObject::Create("SceneTransition", &canvas).AddComponent<RectTransform>();
        cover.Stretch();
        auto& image = cover.gameObject().AddComponent<Image>();
        image.color = {0.05f, 0.07f, 0.12f, 1};
        image.raycastTarget = false;
        Ref<Image> shade = image;
        ui.sceneTransitionNewAnimator =
            ClipAnimator(canvas.gameObject(), "Open", "Open", [shade] { return FadeAway(shade); });
    }
}

}  // namespace

void BuildLevelInterface(Transform& canvas, UIGameController& ui, Game& game) {
    GameObject& root = canvas.gameObject();
    auto& pause = root.AddComponent<PauseController>();
    auto& anim = root.AddComponent<AnimUI>();
    BuildHud(canvas, ui, game, pause);
    BuildLevelFeedback(canvas, ui);
    BuildTutorialCaptions(canvas, ui);
    BuildGameOver(canvas, ui, game);
    BuildPausePanel(canvas, pause);
    BuildClips(canvas, ui);
    {
        // What the level looks like in the editor before it runs: a cover the session takes
        // away on its first frame.
        auto& panel = GameObject::Create("StartPanel", &canvas).AddComponent<RectTransform>();
        panel.Stretch();
        auto& image = panel.gameObject().AddComponent<Image>();
        image.color = {0.05f, 0.07f, 0.12f, 1};
        image.raycastTarget = false;
        game.StartPanel = panel.gameObject();
    }
    pause.panelGameOver = ui.GameOverPanel;
    anim.txtLevel = ui.txtLevel->transform();
}

}  // namespace leverleap
