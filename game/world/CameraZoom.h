#pragma once
// The camera's reactions to the hero's fate: a zoom onto him after a fall to the ground, a
// short hit shake for blows and a longer shake when the game is over.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace leverleap {

class CameraZoom : public engine::Component {
public:
    /// The camera's position on its first frame; a zoom keeps its z (the camera depth).
    engine::Vec3 defaultCenter;
    /// The invisible wall at the view's right edge, moved to the new edge after a zoom.
    engine::Ref<engine::BoxCollider2D> boxRight;
    /// How high above the hero's feet the zoom centres (scene data; the level's camera
    /// centres on him, so that the finisher plays in the middle of the view).
    float zoomAboveHero = 1.8f;
    /// A zoom has begun: from then on it owns the camera.
    bool zoomed = false;

    void Start() override;

    /// Zooms onto the hero (the object tagged "Player"): the view centres zoomAboveHero above him
    /// and shrinks to half a height of 4. Nothing without a hero.
    void CamZoom();
    /// Moves to centre over 0.3 s and steps the size down toward regionHeight / 2.
    void OrthoZoom(engine::Vec2 centre, float regionHeight);
    /// Steps the size down by 0.08 every 0.01 s while it is above target, then moves
    /// boxRight to the new right edge.
    engine::Routine countDown(float target);

    /// A hit shake: a random walk of duration / 0.02 frames, then back exactly where it
    /// began. Run it on the caller's own component; it stops where it is if that one's
    /// routines stop.
    engine::Routine Shake(float duration, float magnitude);
    /// The game-over shake: wider and flatter, duration / 0.03 frames.
    engine::Routine ShakeGameOver(float duration, float magnitude);

private:
    /// Where the zoom's move is going: the size steps end before the 0.3 s move does, and
    /// the wall belongs at the edge of the view the camera arrives at, not of one on the way.
    engine::Vec2 m_zoomCentre;
};

}  // namespace leverleap
