/*
 * Points instance at this bank on Start, so ShowStab finds its clip.
 */
#include "game/audio/AudioStab.h"

namespace leverleap {

void AudioStab::Start() {
    instance = this;
}

}  // namespace leverleap
