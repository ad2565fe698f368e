#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

/// Interface sounds: 0 button, 1 tap to play, 3 failed level, 4 level complete, 5 hover,
/// 6 scene transition, 7 claim.
class AudioUIEffect : public engine::Component {
public:
    /// The newest bank of this kind, from its first frame.
    static inline engine::Ref<AudioUIEffect>& instance = sceneContext.parts.audioUIEffect;

    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList audioClip;

    void Start() override;
};

}  // namespace leverleap
