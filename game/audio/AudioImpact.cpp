/*
 * Points instance at this bank on Start, so the body and head blows find their clips.
 */
#include "game/audio/AudioImpact.h"

namespace leverleap {

void AudioImpact::Start() {
    instance = this;
}

}  // namespace leverleap
