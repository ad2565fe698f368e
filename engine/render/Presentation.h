#pragma once
// The process-wide state of what the player sees and hears.

namespace engine {

/// Back to a fresh start: no press or selection in the interface, the null audio device
/// and an unpaused listener. Opened fonts and synthesized clips are kept: they never change.
void ResetPresentation();

}  // namespace engine
