#pragma once
// The home screen's own panels under its canvas: settings with the sound switch and the
// language row, the language list, the ranking, the rate box and the exit panel.

#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace leverleap {

class FacebookManager;
class MenuScreenController;

/// The languages offered, each named in its own language (all drawn by DejaVu Sans).
const std::vector<std::string>& HomeLanguages();

/// Builds the panels under canvas, each hidden, and sets the screen's panel fields;
/// storeLink is the rate box's store page. The ranking shows what social (when given) finds:
/// the friends who play, ranked with the player, or "No friends yet" beside its log-in
/// button. The exit panel's controller is made after the screen's object, so that the
/// Escape press that closes the panel is not taken by the screen as one that opens it.
void BuildHomePanels(engine::Transform& canvas, MenuScreenController& screen,
                     const std::string& storeLink, FacebookManager* social = nullptr);

}  // namespace leverleap
