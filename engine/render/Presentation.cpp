/*
 * Resets the interface's event system first, then the audio.
 */
#include "engine/render/Presentation.h"

#include "engine/audio/Audio.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ResetPresentation() {
    EventSystem::Reset();
    Audio::Reset();
}

}  // namespace engine
