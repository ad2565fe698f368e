#pragma once
// The level screen's interface under its canvas.

#include "engine/core/GameObject.h"

namespace leverleap {

class Game;
class UIGameController;

/// Under canvas, for a phone held sideways: the texts of play, the pause and hint buttons,
/// the power bar and the hold button "TapButton", the tutorial captions, the game-over
/// panel with the revive offer and the retry, the pause panel, the no-video caption, the
/// opening transition and the session's StartPanel. Adds the pause controller and the
/// interface animations to the canvas's object; every button reaches the session game or
/// the screen ui.
void BuildLevelInterface(engine::Transform& canvas, UIGameController& ui, Game& game);

}  // namespace leverleap
