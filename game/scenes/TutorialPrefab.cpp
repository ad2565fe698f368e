/*
 * Builds the tutorial's whole widget tree at once and leaves the showing to others: apart from the
 * banner, its panels start switched off. Small helpers draw the panels, bubbles and hands from
 * plain shapes. The pieces reach their users by two ways: those of the hint steps are stored in
 * the TutorialHint component, and the two typed-out captions are returned in TutorialPanels
 * together with that component. Positions are offsets from the anchor given to each widget, so
 * moving a parent moves what hangs under it.
 */
#include "game/scenes/TutorialPrefab.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/TutorialHint.h"
#include "game/scenes/PrefabParts.h"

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
Text& CaptionPanel(RectTransform& rect, Vec2 size, const std::string& caption, int fontSize) {
    Backdrop(rect, Sprite::RoundedRectangle("tutorial panel", size, 22), kPanel);
    // Leaves a margin of 20 at each side and 8 above and below: a 760 by 110 panel gives its text
    // 720 by 94.
    return Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, size - Vec2{40, 16}),
                   caption, fontSize);
}

// A speech bubble of the hero's.
Image& Talk(const std::string& name, Transform& parent, Vec2 position, const std::string& line) {
    auto& rect = Widget(name, parent, {0, 0.5f}, position, {200, 80});
    auto& bubble = Backdrop(rect, Sprite::RoundedRectangle("talk", {200, 80}, 36), Color::white());
    // The tail's top edge lies at -48 + 13 = -35, inside the bubble, whose lower edge is at -40.
    // The overlap of 5 hides the seam.
    auto& tail = Widget("Tail", rect.transform(), {0.5f, 0.5f}, {-50, -48}, {34, 26});
    Backdrop(tail, Sprite::Polygon("talk tail", {{-17, 13}, {17, 13}, {-10, -13}}), Color::white());
    Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {190, 70}), line, 34).color =
        kInk;
    // The tail and the text are children of the bubble, so switching off this image's object hides
    // them all.
    return bubble;
}

// A fingertip on the glass, ringed, with what to do written under it.
Image& Hand(const std::string& name, Transform& parent, const std::string& label, Color ring,
            bool lifted) {
    // Up in the sky on the right, clear of the levers, the hero and the dotted path.
    auto& rect = Widget(name, parent, {0.5f, 0.5f}, {440, 120}, {150, 150});
    auto& image = Backdrop(rect, Sprite::Circle("touch ring", 150), {ring.r, ring.g, ring.b, 0.8f});
    auto& inner = Widget("Ring", rect.transform(), {0.5f, 0.5f}, {0, 0}, {116, 116});
    Backdrop(inner, Sprite::Circle("touch inner", 116), {ring.r, ring.g, ring.b, 0.25f});
    // The finger: pressing, it sits in the ring; lifted, it floats above it.
    const float fingerY = lifted ? 70.0f : 20.0f;
    // The finger is 110 long, so its tip lies 55 below its centre: at -35 when pressing, within
    // the ring's lower half, and at 15 when lifted.
    auto& finger = Widget("Finger", rect.transform(), {0.5f, 0.5f}, {0, fingerY}, {46, 110});
    Backdrop(finger, Sprite::RoundedRectangle("finger", {46, 110}, 23), {1, 0.86f, 0.72f, 1});
    // Near the lower end, because the finger points down.
    auto& nail = Widget("Nail", finger.transform(), {0.5f, 0.5f}, {0, -34}, {30, 30});
    Backdrop(nail, Sprite::RoundedRectangle("nail", {30, 30}, 12), {1, 0.95f, 0.9f, 1});
    if (lifted) {
        auto& up = Widget("Up", rect.transform(), {0.5f, 0.5f}, {60, 90}, {40, 40});
        Backdrop(
            up,
            Sprite::Polygon("up arrow",
                            {{0, 20}, {20, -4}, {7, -4}, {7, -20}, {-7, -20}, {-7, -4}, {-20, -4}}),
            kAccent);
    }
    // Its top edge is at -110 + 30 = -80, just below the ring, whose radius is 75.
    auto& text = Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, -110}, {420, 60});
    Caption(text, label, 40).color = kAccent;
    return image;
}

}  // namespace

TutorialPanels BuildTutorial(Transform& canvas) {
    auto& root = GameObject::Create("TutorialHint", &canvas).AddComponent<RectTransform>();
    // Fills the canvas, so the anchors of the panels below refer to the screen's edges and centre.
    root.Stretch();
    auto& hint = root.gameObject().AddComponent<TutorialHint>();

    // The first thing a new player reads: keep your finger off until the arrow stops.
    {
        auto& banner = Widget("panleTut1", root.transform(), {0.5f, 1}, {0, -150}, {760, 110});
        CaptionPanel(banner, {760, 110},
                     "Watch the arrow above the hero swing.\nWait, don't touch: it stops by itself "
                     "at a good angle.",
                     30);
        hint.panleTut1 = banner.gameObject();
    }

    // The captions the level screen types out when the arrow stops and when the power is
    // right; the hidden twin holds the full text.
    auto captionPair = [&](const std::string& name, const std::string& caption) {
        // The same place and size as the banner, so whoever shows this panel has to hide the
        // banner, or the two overlap.
        auto& panel = Widget(name, root.transform(), {0.5f, 1}, {0, -150}, {760, 110});
        // Starts empty, since its letters arrive one by one.
        Text& shown = CaptionPanel(panel, {760, 110}, "", 32);
        auto& full = Widget("hidden", panel.transform(), {0.5f, 0.5f}, {0, 0}, {720, 90});
        Text& hidden = Caption(full, caption, 32);
        // Switched off from the start: it serves as the source of the full text and would
        // otherwise cover the typed one.
        full.gameObject().SetActive(false);
        panel.gameObject().SetActive(false);
        // The pairs hold references, not copies; the scene's objects behind them outlive this
        // lambda's locals.
        return std::pair<GameObject&, std::pair<Text&, Text&>>{panel.gameObject(), {shown, hidden}};
    };
    auto angle = captionPair("panelTutorialAngle",
                             "The arrow stopped at a good angle.\nNow press and HOLD anywhere "
                             "to charge the weight.");
    auto mass = captionPair("panelTutorialMass",
                            "That's just the right power.\nLET GO now: the weight drops and "
                            "throws the hero!");

    {
        auto& panel = Widget("panelHint", root.transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
        hint.panelHint = panel.gameObject();
        hint.talk2 = Talk("talk2", panel.transform(), {250, 120}, "Ready?");
        // Both bubbles share one spot. The second starts switched off, so "Ready?" is what appears
        // first when the panel is shown.
        hint.talk1 = Talk("talk1", panel.transform(), {250, 120}, "Nice!");
        hint.talk1->gameObject().SetActive(false);
        hint.imgTouch = Hand("imgTouch", panel.transform(), "HOLD", kAccent, false);
        hint.imgTouch->gameObject().SetActive(false);
        // Lies exactly over the HOLD hand, so the two must take turns; both start hidden.
        hint.imgDontTouch =
            Hand("imgDontTouch", panel.transform(), "LET GO!", {0.4f, 0.9f, 0.5f, 1}, true);
        hint.imgDontTouch->gameObject().SetActive(false);
        hint.txtAngel =
            Caption(Widget("txtAngel", panel.transform(), {0.5f, 0.5f}, {0, 110}, {600, 50}),
                    "Good angle!", 36);
        hint.txtAngel->color = kAccent;
        hint.txtAngel->gameObject().SetActive(false);

        // The hint step: an arrow pointing down at the hint button, and what it does.
        auto& arrow = Widget("arrowHint", panel.transform(), {1, 0}, {-180, 300}, {700, 200});
        hint.arrowHint = arrow.gameObject();
        auto& say = Widget("Caption", arrow.transform(), {0.5f, 0.5f}, {-120, 40}, {520, 120});
        CaptionPanel(say, {520, 120},
                     "Tap HINT: from now on the arrow stops by itself at a good angle. Then "
                     "hold, and let go when told.",
                     26);
        // The pointer's tip is at -30 - 45 = -75 and the button's top edge at -160 + 45 = -115,
        // which leaves a gap of 40 between them. Both use x 250; move them together.
        auto& pointer = Widget("Pointer", arrow.transform(), {0.5f, 0.5f}, {250, -30}, {70, 90});
        Backdrop(
            pointer,
            Sprite::Polygon("hint pointer",
                            {{-14, 45}, {14, 45}, {14, 0}, {35, 0}, {0, -45}, {-35, 0}, {-14, 0}}),
            kAccent);
        auto& button = Widget("btnHint", arrow.transform(), {0.5f, 0.5f}, {250, -160}, {160, 90});
        // Made directly and not through Backdrop, which would turn off raycastTarget: this image
        // has to catch the press for the button. The captions on it let touches through.
        auto& face = button.gameObject().AddComponent<Image>();
        face.sprite = Sprite::RoundedRectangle("hint button", {160, 90}, 26);
        face.color = kAccent;
        Caption(Widget("Label", button.transform(), {0.5f, 0.5f}, {0, 8}, {160, 50}), "HINT", 36)
            .color = kInk;
        hint.txtVideoHint =
            Caption(Widget("txtVideoHint", button.transform(), {0.5f, 0.5f}, {0, -26}, {160, 30}),
                    "free", 22);
        hint.txtVideoHint->color = kInk;
        hint.btnHint = button.gameObject().AddComponent<Button>();
        arrow.gameObject().SetActive(false);
        // Hides the hint steps as a whole. The parts switched off above stay hidden when this
        // panel is turned on, until each is shown itself.
        panel.gameObject().SetActive(false);
    }
    // The order must match the fields of TutorialPanels. The angle and mass parts have the same
    // types, so swapping them would still compile.
    return {hint,       angle.first,       angle.second.first, angle.second.second,
            mass.first, mass.second.first, mass.second.second};
}

}  // namespace leverleap
