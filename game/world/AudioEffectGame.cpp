/*
 * Start stores this object in instance, replacing what it held.
 */
#include "game/world/AudioEffectGame.h"

namespace leverleap {

void AudioEffectGame::Start() {
    instance = this;
}

}  // namespace leverleap
