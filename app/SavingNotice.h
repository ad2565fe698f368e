#pragma once
// The notice a window shows at the top of the screen while the player's progress is not
// reaching the profile (a full disk, a read-only profile folder, a profile that could not be
// opened for writing): the game plays on from memory, and the player sees that what they win
// now may be lost. It goes as soon as a save works again.

#include <string>

namespace engine {
class Renderer;
}

namespace leverleap {

/// The notice's words while saving fails (SettingsStore::saving()), else empty.
std::string SavingNoticeText();
/// Draws the notice over the frame when there is one.
void DrawSavingNotice(engine::Renderer& renderer);

}  // namespace leverleap
