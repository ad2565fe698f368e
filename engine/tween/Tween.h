#pragma once
// Tweens: values of transforms, colours and texts moved over time on scaled time.

namespace engine::tween {

/// Advances every running tween by this frame's deltaTime; the frame loop calls it.
void Step();
/// Stops every tween without completing it (scene teardown in tests and runs).
void KillAll();
/// Tweens that are running.
int ActiveCount();

}  // namespace engine::tween
