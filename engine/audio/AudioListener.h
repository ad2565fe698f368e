#pragma once
// The ears of the game: one global pause and volume over every source.

namespace engine {

struct AudioListener {
    /// While set, nothing is heard: playing sources hold, and sources started meanwhile
    /// start held. Clearing it lets them all go on.
    static inline bool pause = false;
    /// Scales every source, 0 to 1.
    static inline float volume = 1;

    static void Reset() {
        pause = false;
        volume = 1;
    }
};

}  // namespace engine
