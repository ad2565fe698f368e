#pragma once
// A clip bank of the sound manager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/ClipList.h"

namespace leverleap {

/// The level-complete fanfare (clip 0). Held by the sound manager directly, so it has no
/// instance of its own.
class AudioComplete : public engine::Component {
public:
    /// The bank's clips, in the order the sound manager's operations index them; set by
    /// BuildLevelAudio.
    ClipList clip;
};

}  // namespace leverleap
