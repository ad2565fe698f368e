/*
 * Points instance at this bank on Start, so ShowEffectHurtHuman finds its cries.
 */
#include "game/audio/AudioHurtHuman.h"

namespace leverleap {

void AudioHurtHuman::Start() {
    instance = this;
}

}  // namespace leverleap
