/*
 * Keeps the two given ids on the component, without checking them.
 */
#include "game/level/InitLever.h"

namespace leverleap {

void InitLever::Init(int idLeverValue, int idLevelValue) {
    idLever = idLeverValue;
    idLevel = idLevelValue;
}

}  // namespace leverleap
