#pragma once
// One run of the game as the command line asks for it: opens the player's
// data, registers the scenes, starts the level (or scene) asked for, lets the
// built-in player play with --autoplay, stops when the level has ended or the
// time is up, and writes the report.

#include "run/CommandLine.h"

namespace zarvok {

// Exit codes besides 0: 1 when content is missing or a level cannot be set
// up, 2 for a refused command line or a scene that does not exist, 3 when
// another copy of the game holds the data directory, 4 when the report
// cannot be written, 128 + the signal when SIGINT or SIGTERM ended the run
// (the report is written first).
inline constexpr int ExitDataDirInUse = 3;
inline constexpr int ExitReportFailed = 4;

int RunGame(const CommandLine& options);

} // namespace zarvok
