#include "app/RunServices.h"

namespace leverleap {

// Nothing outside the engine is opened for a run yet.
bool OpenRunServices(const RunSettings&, std::string&) { return true; }

void CloseRunServices() {}

}  // namespace leverleap
