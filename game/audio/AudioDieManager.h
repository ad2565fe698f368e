#pragma once
// The player of the finishers' sounds, one per kind of staged death.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AudioDie.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class AudioDieManager : public engine::Component {
public:
    /// The newest one, from its first frame.
    static inline engine::Ref<AudioDieManager>& instance = sceneContext.parts.audioDieManager;

    /// The player the finishers' sounds play on, one at a time; set by BuildLevelAudio.
    engine::Ref<engine::AudioSource> audioDie;
    /// The bank of the finishers' sounds, by the death picker's id 0-4; set by BuildLevelAudio.
    engine::Ref<AudioDie> dieClip;

    void Start() override;

    /// When sound is on: the log line "dd", then clip id of dieClip (0-4, one per finisher).
    void ShowEffectDie(int id);
};

}  // namespace leverleap
