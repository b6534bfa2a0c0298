// The length of a sound file without reading its samples: sounds are
// megabytes of samples behind a few dozen bytes of header, and the game needs
// only the length until a sound is actually mixed.

#include "platform/audio/AudioClip.h"
#include "platform/resources/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zk {

namespace {

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool ReadAt(int fd, void* out, size_t size, uint64_t at)
{
    return ::pread(fd, out, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
// The tail shared by the extensible format's sub-format GUIDs.
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Plain PCM (8, 16, 24, 32 bits) or 32-bit float samples, well formed: the
// length is the data chunk's frame count, exactly as SDL's decoder finds it.
// False for anything else (compressed, unusual or damaged files), which are
// then read and decoded in full so that SDL has the last word on them.
bool PlainWavInfo(int fd, uint64_t fileSize, SoundFileInfo& info)
{
    unsigned char riff[12];
    if (!ReadAt(fd, riff, sizeof riff, 0) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    const uint64_t end = std::min<uint64_t>(fileSize, static_cast<uint64_t>(Le32(riff + 4)) + 8);
    bool haveFormat = false;
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    for (uint64_t at = 12; at + 8 <= end;) {
        unsigned char head[8];
        if (!ReadAt(fd, head, sizeof head, at))
            return false;
        const uint32_t size = Le32(head + 4);
        const uint64_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char f[40] = {};
            if (haveFormat || size < 16 || body + size > end || !ReadAt(fd, f, std::min<uint32_t>(size, 40), body))
                return false;
            tag = Le16(f);
            channels = Le16(f + 2);
            rate = Le32(f + 4);
            blockAlign = Le16(f + 12);
            bits = Le16(f + 14);
            if (tag == kExtensible) {
                if (size < 40 || std::memcmp(f + 26, kGuidTail, sizeof kGuidTail) != 0 || Le16(f + 18) != bits)
                    return false;
                tag = Le16(f + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(head, "fact", 4) == 0) {
            return false; // a frame count of its own: SDL decides which one holds
        } else if (std::memcmp(head, "data", 4) == 0) {
            const bool plain = (tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                               (tag == kFloat && bits == 32);
            if (!haveFormat || !plain || channels == 0 || channels > 8 || rate == 0 || rate > 384000 ||
                blockAlign != channels * (bits / 8) || body + size > end || size % blockAlign != 0)
                return false;
            info.SampleRate = static_cast<int>(rate);
            info.Channels = channels;
            info.LengthSeconds = static_cast<float>(static_cast<double>(size / blockAlign) / rate);
            return true;
        }
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return false;
}

} // namespace

SoundFileRead ReadSoundFileInfo(const std::filesystem::path& path, SoundFileInfo& info, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the file";
        return SoundFileRead::CannotRead;
    }
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       PlainWavInfo(fd, static_cast<uint64_t>(st.st_size), info);
    ::close(fd);
    if (plain)
        return SoundFileRead::Ok;
    std::vector<unsigned char> bytes;
    if (ReadWholeFile(path, bytes) != FileReadStatus::Ok) {
        error = "cannot read the file";
        return SoundFileRead::CannotRead;
    }
    return ReadSoundFileInfo(bytes, info, error) ? SoundFileRead::Ok : SoundFileRead::Invalid;
}

} // namespace zk
