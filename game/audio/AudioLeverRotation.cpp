/*
 * Points instance at this bank on Start, so the lever creaks and the coin find their clips.
 */
#include "game/audio/AudioLeverRotation.h"

namespace leverleap {

void AudioLeverRotation::Start() {
    instance = this;
}

}  // namespace leverleap
