/*
 * Start assigns this object to instance, dropping the earlier value.
 */
#include "game/world/AudioStab.h"

namespace leverleap {

void AudioStab::Start() {
    instance = this;
}

}  // namespace leverleap
