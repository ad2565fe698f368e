/*
 * Start enters this object in instance, replacing the previous entry.
 */
#include "game/world/AudioImpact.h"

namespace leverleap {

void AudioImpact::Start() {
    instance = this;
}

}  // namespace leverleap
