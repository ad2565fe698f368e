#include "app/CommandLine.h"

namespace leverleap {
int RunCommandLine(int, char**) { return 0; }
}  // namespace leverleap
