/*
 * Start puts this object into instance, over any earlier one.
 */
#include "game/world/AudioLeverRotation.h"

namespace leverleap {

void AudioLeverRotation::Start() {
    instance = this;
}

}  // namespace leverleap
