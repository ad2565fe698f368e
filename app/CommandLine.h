#pragma once
// The leverleap command: parses the arguments and runs the game, headless or in a window.

namespace leverleap {

/// Returns the process's exit status: 0 after a run, 2 for a wrong argument or a bad file.
int RunCommandLine(int argc, char** argv);

}  // namespace leverleap
