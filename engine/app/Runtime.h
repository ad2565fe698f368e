#pragma once
// Puts the engine's process-wide state back to that of a fresh start: no objects, no
// tweens, time at zero, no input, the system clock, the random sequence from seed 0. Runs
// and test fixtures begin and end with it.

namespace engine {

void ResetRuntime();

}  // namespace engine
