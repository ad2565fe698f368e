/*
 * Start makes instance refer to this object from then on.
 */
#include "game/world/AudioFailPlayer.h"

namespace leverleap {

void AudioFailPlayer::Start() {
    instance = this;
}

}  // namespace leverleap
