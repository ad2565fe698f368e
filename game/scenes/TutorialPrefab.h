#pragma once
// The first level's tutorial on the level screen: the banner that says to wait for the
// arrow, the hand that says hold and let go, the caption panels of aiming and charging, and
// the hint step with its button and the arrow pointing at it.

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace leverleap {

class TutorialHint;

/// What the level screen's tutorial operations show and type out.
struct TutorialPanels {
    TutorialHint& hint;
    engine::GameObject& panelTutorialAngle;
    engine::Text& txtTuto1;
    engine::Text& hideTxtTuto1;
    engine::GameObject& panelTutorialMass;
    engine::Text& txtTuto2;
    engine::Text& hideTxtTuto2;
};

/// "TutorialHint" under the canvas, with "panleTut1", "panelTutorialAngle",
/// "panelTutorialMass" and "panelHint" (talk bubbles, hands, "txtAngel", and "arrowHint"
/// pointing at the hint button "btnHint"); all hidden but the banner.
TutorialPanels BuildTutorial(engine::Transform& canvas);

}  // namespace leverleap
