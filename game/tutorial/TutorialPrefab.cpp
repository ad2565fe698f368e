#include "game/tutorial/TutorialPrefab.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    auto& rect = Widget(name, parent, {0, 0}, {0, 0}, {150, 76});
    rect.gameObject().AddComponent<SpeechBubble>();
    auto& bubble = Backdrop(rect, Sprite::RoundedRectangle("talk", {150, 76}, 34), Color::white());
    auto& tail = Widget("Tail", rect.transform(), {0.5f, 0.5f}, {35, -46}, {34, 26});
    Backdrop(tail, Sprite::Polygon("talk tail", {{-17, 13}, {17, 13}, {12, -13}}), Color::white());
    auto& text =
        Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {140, 66}), line, 34);
    text.color = kInk;
    // He says it a letter at a time, each time the bubble shows.
    text.gameObject().AddComponent<TeleType>();
    return bubble;
}

// A fingertip on the hold button: pressing, it touches the button's rim; lifted, it floats
// above it with an arrow up. The caption at the top says what to do; the hand says where.
Image& Hand(const std::string& name, Transform& parent, Color ring, bool lifted) {
    // Centred on the hold button in the bottom-right corner (124 wide, its centre 90 from
    // the right edge and 72 from the bottom).
    auto& rect = Widget(name, parent, {1, 0}, {-20, 2}, {140, 140});
    // A faint halo: the button's own label stays readable under it.
    auto& image = Backdrop(rect, Sprite::Circle("touch ring", 140), {ring.r, ring.g, ring.b, 0.3f});
    const float fingerY = lifted ? 150.0f : 100.0f;
    auto& finger = Widget("Finger", rect.transform(), {0.5f, 0.5f}, {0, fingerY}, {46, 110});
    Backdrop(finger, Sprite::RoundedRectangle("finger", {46, 110}, 23), {1, 0.86f, 0.72f, 1});
    auto& nail = Widget("Nail", finger.transform(), {0.5f, 0.5f}, {0, -34}, {30, 30});
    Backdrop(nail, Sprite::RoundedRectangle("nail", {30, 30}, 12), {1, 0.95f, 0.9f, 1});
    if (lifted) {
        auto& up = Widget("Up", rect.transform(), {0.5f, 0.5f}, {-55, 160}, {40, 40});
        Backdrop(
            up,
            Sprite::Polygon("up arrow",
                            {{0, 20}, {20, -4}, {7, -4}, {7, -20}, {-7, -20}, {-7, -4}, {-20, -4}}),
            kAccent);
    }
    return image;
}

}  // namespace

TutorialHint& BuildTutorial(Transform& canvas) {
    auto& root = GameObject::Create("TutorialHint", &canvas).AddComponent<RectTransform>();
    root.Stretch();
    auto& hint = root.gameObject().AddComponent<TutorialHint>();

    // The first thing a new player reads: keep your finger off until the arrow stops. It
    // stands where the level screen's captions come next, one prompt after the other: at
    // the top right, clear of the weight, which hangs near the middle of the first view.
    {
        auto& banner = Widget("panleTut1", root.transform(), {1, 1}, {-20, -128}, {620, 110});
        CaptionPanel(banner, {620, 110}, Tr("tutorial.watch"), 28);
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
        hint.txtAngel = Caption(Widget("txtAngel", panel.transform(), {0, 0}, {230, 18}, {190, 40}),
                                Tr("tutorial.good_angle"), 28);
        hint.txtAngel->alignment = TextAnchor::MiddleLeft;
        hint.txtAngel->color = kAccent;
        hint.txtAngel->gameObject().SetActive(false);

        // The hint step: what the button does, an arrow pointing down at it, and the button.
        auto& arrow = Widget("arrowHint", panel.transform(), {1, 0.5f}, {-100, -10}, {720, 330});
        hint.arrowHint = arrow.gameObject();
        auto& say = Widget("Caption", arrow.transform(), {0, 1}, {0, 20}, {560, 150});
        CaptionPanel(say, {560, 150}, Tr("tutorial.hint_caption"), 22);
        auto& pointer = Widget("Pointer", arrow.transform(), {1, 1}, {-45, -110}, {70, 90});
        Backdrop(
            pointer,
            Sprite::Polygon("hint pointer",
                            {{-14, 45}, {14, 45}, {14, 0}, {35, 0}, {0, -45}, {-35, 0}, {-14, 0}}),
            kAccent);
        auto& button = Widget("btnHint", arrow.transform(), {1, 0}, {0, 0}, {160, 90});
        auto& face = button.gameObject().AddComponent<Image>();
        face.sprite = Sprite::RoundedRectangle("hint button", {160, 90}, 26);
        face.color = kAccent;
        Caption(Widget("Label", button.transform(), {0.5f, 0.5f}, {0, 8}, {160, 50}),
                Tr("tutorial.hint"), 36)
            .color = kInk;
        hint.txtVideoHint =
            Caption(Widget("txtVideoHint", button.transform(), {0.5f, 0.5f}, {0, -26}, {160, 30}),
                    Tr("tutorial.free"), 22);
        hint.txtVideoHint->color = kInk;
        hint.btnHint = button.gameObject().AddComponent<Button>();
        arrow.gameObject().SetActive(false);
        panel.gameObject().SetActive(false);
    }
    return hint;
}

}  // namespace leverleap
