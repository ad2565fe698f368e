#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

/// The stab of a deadly lever (clip 0).
class AudioStab : public engine::Component {
public:
    /// The newest bank of this kind, from its first frame.
    static inline engine::Ref<AudioStab>& instance = sceneContext.parts.audioStab;

    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList clip;

    void Start() override;
};

}  // namespace leverleap
