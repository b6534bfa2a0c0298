#pragma once
// Navigation area ids. A query's area mask has bit (1 << area) set for each
// area it may use; polygons carry the same bit in their flags.

#include <cstdint>

namespace zk {

namespace NavArea {
inline constexpr uint8_t Walkable = 0;
inline constexpr uint32_t WalkableMask = 1u << Walkable;
inline constexpr uint32_t AllAreas = 0xFFFFu; // polygon flags are 16 bits wide
} // namespace NavArea

} // namespace zk
