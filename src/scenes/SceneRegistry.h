#pragma once
// Registers the game's scenes and templates with the engine.

#include <string>

namespace zarvok {

// Registers every scene builder; returns the name of the scene a run starts in
// (empty while the game has none).
std::string RegisterScenes();

} // namespace zarvok
