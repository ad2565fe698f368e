#pragma once
// The player of the finishers' sounds, one per kind of staged death.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AudioDie.h"

namespace leverleap {

class AudioDieManager : public engine::Component {
public:
    /// The newest one, from its first frame.
    static inline engine::Ref<AudioDieManager> instance;

    engine::Ref<engine::AudioSource> audioDie;
    engine::Ref<AudioDie> dieClip;

    void Start() override;

    /// When sound is on: the log line "dd", then clip id of dieClip (0-4, one per finisher).
    void ShowEffectDie(int id);
};

}  // namespace leverleap
