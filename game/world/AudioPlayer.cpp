/*
 * Start registers this object as instance, replacing any earlier value.
 */
#include "game/world/AudioPlayer.h"

namespace leverleap {

void AudioPlayer::Start() {
    instance = this;
}

}  // namespace leverleap
