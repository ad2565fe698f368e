#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

/// Blows to the hero: 0-1 body, 3 head.
class AudioImpact : public engine::Component {
public:
    /// The newest bank of this kind, from its first frame.
    static inline engine::Ref<AudioImpact>& instance = sceneContext.parts.audioImpact;

    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList clip;

    void Start() override;
};

}  // namespace leverleap
