#pragma once
// The baked navmesh file: a fixed header (magic, format version, payload
// size, CRC-32 of the payload), then the payload: the agent size the mesh was
// baked for and the Detour tile data. Little-endian.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

struct NavAgentSize {
    float Radius = 0.4f;
    float Height = 2.0f;
    float MaxClimb = 0.5f;
};

struct NavMeshFileContents {
    NavAgentSize Agent;
    std::vector<uint8_t> TileData; // Detour navmesh data
};

class NavMeshFile {
public:
    static constexpr uint32_t Version = 1;

    static std::vector<uint8_t> Write(const NavAgentSize& agent, const uint8_t* tileData, size_t tileSize);
    // False with a message naming what is wrong (not a navmesh, truncated, corrupt, newer version).
    static bool Read(const std::vector<uint8_t>& bytes, NavMeshFileContents& out, std::string& error);

    static bool Save(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
    static bool LoadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
};

uint32_t Crc32(const uint8_t* data, size_t size);

} // namespace zk
