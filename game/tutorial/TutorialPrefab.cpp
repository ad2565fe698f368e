#include "game/tutorial/TutorialPrefab.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelscreen/LevelHudLayout.h"
#include "game/scenes/PrefabParts.h"
#include "game/tutorial/SpeechBubble.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/TeleType.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.78f};
constexpr Color kAccent{1, 0.8f, 0.2f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

// A widget where the level screen's table places it; its parent spans the canvas.
RectTransform& Placed(const std::string& name, Transform& parent, const hud::Placement& at) {
    return Widget(name, parent, at.anchor, at.position, at.size);
}

// A widget inside a placed holder, where the table places it on the canvas.
RectTransform& PlacedIn(const std::string& name, Transform& holder, const hud::Placement& outer,
                        const hud::Placement& at) {
    // Both hang from the same corner: their rects on an empty canvas are as far apart.
    const Vec2 from = outer.On({0, 0}).min(), to = at.On({0, 0}).min();
    return Widget(name, holder, {0, 0}, to - from, at.size);
}

// A backdrop the finger passes through: the tutorial never blocks the hold button.
Image& Backdrop(RectTransform& rect, Sprite sprite, Color colour) {
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// A dark rounded panel with a wrapped caption.
Text& CaptionPanel(RectTransform& rect, Vec2 size, const TextSource& caption, int fontSize) {
    Backdrop(rect, Sprite::RoundedRectangle("tutorial panel", size, 22), kPanel);
    return Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, size - Vec2{40, 16}),
                   caption, fontSize);
}

// A speech bubble of the hero's, its tail pointing down to him.
Image& Talk(const std::string& name, Transform& parent, const TextSource& line) {
    // Over the hero's head, to his left; its tail points down at him.
    const Vec2 size = hud::kHeroBubble.size;
    auto& rect = Widget(name, parent, {0, 0}, {0, 0}, size);
    rect.gameObject().AddComponent<SpeechBubble>();
    auto& bubble = Backdrop(rect, Sprite::RoundedRectangle("talk", size, 34), Color::white());
    const float reach = hud::kHeroBubble.tail;
    auto& tail = Widget("Tail", rect.transform(), {0.5f, 0.5f}, {35, -size.y / 2 - reach / 2 + 5},
                        {34, reach + 10});
    Backdrop(tail, Sprite::Polygon("talk tail", {{-17, 13}, {17, 13}, {12, -13}}), Color::white());
    auto& text =
        Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {140, 66}), line, 34);
    text.color = kInk;
    // He says it a letter at a time, each time the bubble shows.
    text.gameObject().AddComponent<TeleType>();
    return bubble;
}

// A finger pointing at the hold button from its left, low where the ground's strip runs
// and nothing of the level stands: pressing, its tip is on the button inside a ring; lifted,
// it has drawn back. The caption at the top says what to do; the hand says where.
Image& Hand(const std::string& name, Transform& parent, Color ring, bool lifted) {
    const hud::Placement& at = hud::kTutorialHand;
    auto& rect = Placed(name, parent, at);
    auto& image = Backdrop(rect, Sprite::Rectangle(name, at.size), Color::clear());
    // The hold button's centre, from the hand's.
    const Vec2 hold = hud::kHold.On({0, 0}).center() - at.On({0, 0}).center();
    // A ring around the button; its label stays readable inside it.
    const float ringSize = std::min(at.size.y, hud::kHold.size.x + 12);
    auto& halo = Widget("Ring", rect.transform(), {0.5f, 0.5f}, hold, {ringSize, ringSize});
    Backdrop(halo, Sprite::Circle("touch ring", ringSize), {ring.r, ring.g, ring.b, 0.45f});
    // The fingertip a little inside the button's rim, or drawn back from it.
    const float rim = hold.x - hud::kHold.size.x / 2;
    const Vec2 tip{rim + (lifted ? -26.0f : 14.0f), hold.y};
    // The finger's outline is drawn from its tip.
    auto& finger = Widget("Finger", rect.transform(), {0.5f, 0.5f}, tip, {112, 40});
    Backdrop(finger,
             Sprite::Polygon("finger",
                             {{-110, -20}, {-8, -20}, {2, -10}, {2, 10}, {-8, 20}, {-110, 20}}),
             {1, 0.86f, 0.72f, 1});
    auto& nail = Widget("Nail", finger.transform(), {0.5f, 0.5f}, {-14, 0}, {22, 26});
    Backdrop(nail, Sprite::RoundedRectangle("nail", {22, 26}, 9), {1, 0.95f, 0.9f, 1});
    return image;
}

}  // namespace

TutorialHint& BuildTutorial(Transform& canvas) {
    auto& root = GameObject::Create("TutorialHint", &canvas).AddComponent<RectTransform>();
    root.Stretch();
    auto& hint = root.gameObject().AddComponent<TutorialHint>();

    // The first thing a new player reads: keep your finger off until the arrow stops. It
    // stands where the level screen's prompts come next, one after the other: in the top
    // row, over nothing of the level.
    {
        auto& banner = Placed("panleTut1", root.transform(), hud::kTutorialBanner);
        CaptionPanel(banner, hud::kTutorialBanner.size, Tr("tutorial.watch"), 28);
        hint.panleTut1 = banner.gameObject();
    }

    {
        auto& panel =
            GameObject::Create("panelHint", &root.transform()).AddComponent<RectTransform>();
        panel.Stretch();
        hint.panelHint = panel.gameObject();
        hint.talk2 = Talk("talk2", panel.transform(), Tr("tutorial.ready"));
        hint.talk1 = Talk("talk1", panel.transform(), Tr("tutorial.nice"));
        hint.talk1->gameObject().SetActive(false);
        hint.imgTouch = Hand("imgTouch", panel.transform(), kAccent, false);
        hint.imgTouch->gameObject().SetActive(false);
        hint.imgDontTouch = Hand("imgDontTouch", panel.transform(), {0.4f, 0.9f, 0.5f, 1}, true);
        hint.imgDontTouch->gameObject().SetActive(false);
        // Beside the angle readout in the bottom-left corner: the angle it shows is right.
        hint.txtAngel = Caption(Placed("txtAngel", panel.transform(), hud::kTutorialGoodAngle),
                                Tr("tutorial.good_angle"), 28);
        hint.txtAngel->alignment = TextAnchor::MiddleLeft;
        hint.txtAngel->color = kAccent;
        hint.txtAngel->gameObject().SetActive(false);

        // The hint step: what the button does in the prompts' place, its tail pointing at the
        // button, and the button beside pause, where the level's own hint button shows.
        const hud::Placement& step = hud::kTutorialHintStep;
        auto& arrow = Placed("arrowHint", panel.transform(), step);
        hint.arrowHint = arrow.gameObject();
        auto& say = PlacedIn("Caption", arrow.transform(), step, hud::kTutorialBanner);
        CaptionPanel(say, hud::kTutorialBanner.size, Tr("tutorial.hint_caption"), 22);
        auto& pointer = PlacedIn("Pointer", arrow.transform(), step, hud::kTutorialPointer);
        Backdrop(pointer, Sprite::Polygon("hint pointer", {{-9, 18}, {9, 0}, {-9, -18}}), kAccent);
        const Vec2 size = hud::kTutorialHintButton.size;
        auto& button = PlacedIn("btnHint", arrow.transform(), step, hud::kTutorialHintButton);
        auto& face = button.gameObject().AddComponent<Image>();
        face.sprite = Sprite::RoundedRectangle("hint button", size, 26);
        face.color = kAccent;
        Caption(Widget("Label", button.transform(), {0.5f, 0.5f}, {0, 10}, {size.x - 8, 44}),
                Tr("tutorial.hint"), 30)
            .color = kInk;
        hint.txtVideoHint = Caption(
            Widget("txtVideoHint", button.transform(), {0.5f, 0.5f}, {0, -24}, {size.x - 8, 28}),
            Tr("tutorial.free"), 22);
        hint.txtVideoHint->color = kInk;
        hint.btnHint = button.gameObject().AddComponent<Button>();
        arrow.gameObject().SetActive(false);
        panel.gameObject().SetActive(false);
    }
    return hint;
}

}  // namespace leverleap
