#pragma once
// The size of the screen the game draws on, in pixels. The window backend keeps it current;
// headless runs use the 1280 x 720 reference size.

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static void Reset() {
        width = 1280;
        height = 720;
    }
};

}  // namespace engine
