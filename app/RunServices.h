#pragma once
// What a run opens beyond the engine itself, the same for a headless and a window run, and
// closes again at its end.

#include "app/HeadlessRun.h"

namespace leverleap {

/// Called once the engine is fresh and the content root is set, before the first scene
/// loads. False (with error set, one line) when the run cannot go on.
bool OpenRunServices(const RunSettings& run, std::string& error);
/// Called after the last frame, before the scenes are torn down. False when changes to the
/// player's profile could not be saved (SettingsStore::Close).
bool CloseRunServices();
/// After a CloseRunServices that returned false: one line on standard error (the store's
/// own lines said why; the status lets a script tell), and kUnsavedStatus to exit with.
int ReportUnsaved();

}  // namespace leverleap
