#pragma once
// A clip bank's list of clips, in the order the sound operations index them.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace leverleap {

using ClipList = std::vector<std::shared_ptr<const engine::AudioClip>>;

}  // namespace leverleap
