#pragma once
// The level screen's interface under its canvas.

#include "engine/core/GameObject.h"

namespace leverleap {

class Game;
class UIGameController;

/// Under canvas: the hold button "TapButton" under everything, the power bar "PowerBar",
/// "powerText" and "scoreText", the game-over panel with the revive offer and the retry,
/// and the no-video caption; every button reaches the session game or the screen ui.
void BuildLevelInterface(engine::Transform& canvas, UIGameController& ui, Game& game);

}  // namespace leverleap
