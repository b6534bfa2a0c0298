#pragma once
// The engine reaching up into the game: the layout check must refuse it.
#include "level/Loop.h"
