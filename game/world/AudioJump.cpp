/*
 * Start sets instance to this object, whatever it held before.
 */
#include "game/world/AudioJump.h"

namespace leverleap {

void AudioJump::Start() {
    instance = this;
}

}  // namespace leverleap
