/*
 * Packs and unpacks baked navmesh files and moves their bytes to and from disk. Write puts the
 * agent size and tile bytes into one payload, then prefixes a 20-byte header whose length and CRC
 * describe that payload. Save stores the result; LoadBytes fetches it again and Read takes it
 * apart, testing each header field before relying on it. Read treats the tile data as opaque
 * bytes, so a successful Read says nothing about the indices inside the tile.
 */
#include "platform/nav/NavMeshFile.h"

#include "platform/resources/FileRead.h"

#include <array>
#include <cstring>
#include <cstdio>
#include <fstream>

namespace zk {
namespace {

constexpr char Magic[8] = {'Z', 'K', 'N', 'A', 'V', 'M', 'S', 'H'};
// Magic, version, payload size and CRC: 20 bytes, so the payload starts at offset 20.
constexpr size_t HeaderSize = 8 + 4 + 4 + 4;
constexpr size_t AgentSize = 3 * 4;

// Entry i is the remainder of byte i after eight shift steps, low bit first. For i = 128, seven
// shifts leave 1, and the eighth yields 0xEDB88320.
std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Shifting fixes the byte order whatever the host's own: 1 is stored as 01 00 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The float's bits are copied into an integer with memcpy, since reading them through a cast
// pointer would break the aliasing rules.
void PutF32(std::vector<uint8_t>& out, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

uint32_t GetU32(const uint8_t* p)
{
    // Each byte is widened before the shift; left as a promoted int, a top byte of 128 or more
    // would reach the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float GetF32(const uint8_t* p)
{
    uint32_t v = GetU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

} // namespace

// Consumes one byte per table lookup. The register starts as all ones and is inverted at the end,
// so empty input gives 0.
uint32_t Crc32(const uint8_t* data, size_t size)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> NavMeshFile::Write(const NavAgentSize& agent, const uint8_t* tileData, size_t tileSize)
{
    std::vector<uint8_t> payload;
    payload.reserve(AgentSize + tileSize);
    PutF32(payload, agent.Radius);
    PutF32(payload, agent.Height);
    PutF32(payload, agent.MaxClimb);
    payload.insert(payload.end(), tileData, tileData + tileSize);

    // The header is built after the payload because it stores the payload's length and checksum.
    // The field order here must match the offsets in Read.
    std::vector<uint8_t> out(Magic, Magic + 8);
    out.reserve(HeaderSize + payload.size());
    PutU32(out, Version);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    PutU32(out, Crc32(payload.data(), payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// On failure `out` is left untouched, because it is filled only after the last test.
bool NavMeshFile::Read(const std::vector<uint8_t>& bytes, NavMeshFileContents& out, std::string& error)
{
    if (bytes.size() < 8 || std::memcmp(bytes.data(), Magic, 8) != 0) {
        error = "not a navmesh file (bad magic)";
        return false;
    }
    if (bytes.size() < HeaderSize) {
        error = "truncated navmesh file: " + std::to_string(bytes.size()) + " bytes, shorter than its header";
        return false;
    }
    const uint8_t* p = bytes.data() + 8;
    uint32_t version = GetU32(p);
    uint32_t size = GetU32(p + 4);
    uint32_t crc = GetU32(p + 8);
    // Any other version is refused, older or newer, before its size field is used.
    if (version != Version) {
        error = "navmesh file format version " + std::to_string(version) + " (this build reads version " +
                std::to_string(Version) + ")";
        return false;
    }
    // Cannot wrap, as the header length was tested above. A 100-byte file has 80 payload bytes,
    // and the size field must say exactly 80.
    size_t have = bytes.size() - HeaderSize;
    if (have < size) {
        error = "truncated navmesh file: " + std::to_string(have) + " of " + std::to_string(size) +
                " payload bytes";
        return false;
    }
    if (have > size) {
        error = "navmesh file has " + std::to_string(have - size) + " unexpected bytes after its payload";
        return false;
    }
    const uint8_t* payload = bytes.data() + HeaderSize;
    // The length tests come first so that the checksum reads only bytes that are present.
    if (Crc32(payload, size) != crc) {
        error = "corrupt navmesh file: checksum mismatch";
        return false;
    }
    // A matching checksum does not prove that the 12 bytes of agent size are there.
    if (size < AgentSize) {
        error = "corrupt navmesh file: payload too short";
        return false;
    }
    out.Agent.Radius = GetF32(payload);
    out.Agent.Height = GetF32(payload + 4);
    out.Agent.MaxClimb = GetF32(payload + 8);
    out.TileData.assign(payload + AgentSize, payload + size);
    return true;
}

bool NavMeshFile::Save(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    // Written beside the target and renamed, so that a failed write never leaves half a file.
    const std::string temp = path + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) {
            error = "cannot write " + temp;
            return false;
        }
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a write error shows in the test below and stops
        // the rename. The enclosing scope then closes the stream before the file is renamed.
        f.flush();
        if (!f) {
            error = "failed writing " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot replace " + path;
        return false;
    }
    return true;
}

bool NavMeshFile::LoadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    switch (ReadWholeFile(path, bytes)) {
    case FileReadStatus::Ok:
        return true;
    case FileReadStatus::CannotOpen:
        error = "cannot open " + path;
        return false;
    case FileReadStatus::ReadFailed:
        // Leaves the switch for the read-failure message below it.
        break;
    }
    error = "failed reading " + path;
    return false;
}

} // namespace zk
