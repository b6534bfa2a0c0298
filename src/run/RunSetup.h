#pragma once
// Prepares the player's progress for a run started from the command line:
// the record is loaded as the splash scene loads it (first-run defaults on a
// fresh data directory), then the zarvok and upgrade steps asked for are
// written like any other progress, so that a level can be played with the
// zarvok it was designed for.

#include "run/CommandLine.h"

namespace zarvok {

void PrepareRunProgress(const CommandLine& options);

} // namespace zarvok
