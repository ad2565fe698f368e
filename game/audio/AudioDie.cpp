/*
 * Points instance at this bank on Start, replacing any earlier one.
 */
#include "game/audio/AudioDie.h"

namespace leverleap {

void AudioDie::Start() {
    instance = this;
}

}  // namespace leverleap
