/*
 * Points instance at this bank on Start, so ShowEffectJumpImpact finds its landings.
 */
#include "game/audio/AudioPlayer.h"

namespace leverleap {

void AudioPlayer::Start() {
    instance = this;
}

}  // namespace leverleap
