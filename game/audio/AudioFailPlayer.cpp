/*
 * Points instance at this bank on Start, replacing any earlier one.
 */
#include "game/audio/AudioFailPlayer.h"

namespace leverleap {

void AudioFailPlayer::Start() {
    instance = this;
}

}  // namespace leverleap
