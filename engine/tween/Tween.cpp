#include "engine/tween/Tween.h"

namespace engine::tween {
void Step() {}
void KillAll() {}
int ActiveCount() { return 0; }
}  // namespace engine::tween
