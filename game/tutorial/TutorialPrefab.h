#pragma once
// The first level's tutorial on the level screen: the banner that says to wait for the
// arrow, the hand on the hold button that says hold and let go, and the hint step with its
// button and the arrow pointing at it.

namespace engine {
class Transform;
}  // namespace engine

namespace leverleap {

class TutorialHint;

/// "TutorialHint" under the canvas, with the banner "panleTut1" and "panelHint" (the talk
/// bubbles, the hands on the hold button, "txtAngel" by the angle readout, and "arrowHint"
/// pointing at the hint button "btnHint"); all hidden but the banner. The captions of aiming
/// and charging are the level screen's own.
TutorialHint& BuildTutorial(engine::Transform& canvas);

}  // namespace leverleap
