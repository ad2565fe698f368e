/*
 * Points instance at this bank on Start, so ShowEffectJump finds its launch sounds.
 */
#include "game/audio/AudioJump.h"

namespace leverleap {

void AudioJump::Start() {
    instance = this;
}

}  // namespace leverleap
