/*
 * Start points instance at this object, replacing its earlier value.
 */
#include "game/world/AudioHurtHuman.h"

namespace leverleap {

void AudioHurtHuman::Start() {
    instance = this;
}

}  // namespace leverleap
