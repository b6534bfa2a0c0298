#pragma once
// One run of the game as the command line asks for it: opens the player's
// data, registers the scenes, starts the level (or scene) asked for, lets the
// built-in player play with --autoplay, stops when the level has ended or the
// time is up, and writes the report.

#include "run/CommandLine.h"

namespace zarvok {

int RunGame(const CommandLine& options);

} // namespace zarvok
