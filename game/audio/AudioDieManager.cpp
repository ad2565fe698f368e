/*
 * Plays a finisher's sound by taking the clip at id from dieClip and putting it on the audioDie
 * player.
 */
#include "game/audio/AudioDieManager.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace leverleap {

void AudioDieManager::Start() {
    instance = this;
}

void AudioDieManager::ShowEffectDie(int id) {
    if (!AudioManager::SoundOn()) return;
    engine::Log::Debug("dd");
    // With five clips, ids 0 to 4 pass and 5 is dropped silently.
    if (!audioDie || !dieClip || id < 0 || id >= static_cast<int>(dieClip->clip.size())) return;
    audioDie->clip = dieClip->clip[static_cast<size_t>(id)];
    audioDie->Play();
}

}  // namespace leverleap
