#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

/// The hero's landing sounds at level start: three, one drawn at random.
class AudioPlayer : public engine::Component {
public:
    /// The newest bank of this kind, from its first frame.
    static inline engine::Ref<AudioPlayer>& instance = sceneContext.parts.audioPlayer;

    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList audioClip;

    void Start() override;
};

}  // namespace leverleap
