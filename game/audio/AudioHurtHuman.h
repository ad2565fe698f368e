#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

/// Pain cries: four, one drawn at random.
class AudioHurtHuman : public engine::Component {
public:
    /// The newest bank of this kind, from its first frame.
    static inline engine::Ref<AudioHurtHuman>& instance = sceneContext.parts.audioHurtHuman;

    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList clip;

    void Start() override;
};

}  // namespace leverleap
