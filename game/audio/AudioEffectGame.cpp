/*
 * Points instance at this bank on Start, replacing any earlier one.
 */
#include "game/audio/AudioEffectGame.h"

namespace leverleap {

void AudioEffectGame::Start() {
    instance = this;
}

}  // namespace leverleap
