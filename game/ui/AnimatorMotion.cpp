/*
 * Polls the animator in each LateUpdate and, when its state differs from the one last seen, starts
 * the tweens of the clips listed for the new state.
 */
#include "game/ui/AnimatorMotion.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace leverleap {

using namespace engine;

void AnimatorMotion::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void AnimatorMotion::LateUpdate() {
    Animator* machine = animator.get();
    if (!machine) return;
    machine->Evaluate();  // once a frame, whoever asks first
    if (machine->currentState() == m_state) return;
    m_state = machine->currentState();
    // The loop does not stop at the first match: a move and a fade of different lengths can be two
    // clips of one state.
    for (const Clip& clip : clips) {
        if (clip.state != m_state) continue;
        if (clip.moveTo)
            tween::LocalMove(transform(), *clip.moveTo, clip.seconds).SetEase(tween::Ease::InBack);
        if (clip.alphaTo)
            if (Graphic* graphic = fade.get())
                tween::Fade(*graphic, graphic->color, *clip.alphaTo, clip.seconds)
                    .SetEase(tween::Ease::Linear);
    }
}

}  // namespace leverleap
