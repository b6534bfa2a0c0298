#pragma once
// Detour reads a tile by the indices stored in it (vertices of a polygon,
// neighbours, detail triangles, tree nodes) without checking any of them. A
// file whose checksum is right can still hold a tile that disagrees with
// itself (a bake bug, a hand edit, a damaged copy that was re-checksummed),
// and then Detour reads and writes out of bounds. Every index is checked
// here before the tile is handed over.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// True when every count and index of the Detour tile is within bounds and
// every coordinate is finite; otherwise false with what is wrong.
bool CheckNavTile(const std::vector<uint8_t>& data, std::string& error);

} // namespace zk
