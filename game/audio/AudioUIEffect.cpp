/*
 * Points instance at this bank on Start, so the interface operations find their clips.
 */
#include "game/audio/AudioUIEffect.h"

namespace leverleap {

void AudioUIEffect::Start() {
    instance = this;
}

}  // namespace leverleap
