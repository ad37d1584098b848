#pragma once

#include <vector>

#include "Options.h"
#include "Script.h"

namespace scenario {

// Plays one run of the client: the steps from a start or restart to the next restart.
// Returns 0 when every step passed, 1 at the first failure (reported on stderr).
int play(const Options& options, const std::vector<Step>& steps, bool restarted);

}  // namespace scenario
