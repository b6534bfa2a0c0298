/*
 * Converts between float samples and the bytes of a WAV file. EncodeWav builds the whole file in
 * memory, a fixed 44-byte header and then the samples, and WriteWav saves those bytes. DecodeWav
 * walks the chunks instead of assuming that fixed layout, and returns the stored integers without
 * scaling them back to floats.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace soundsynth {
namespace {
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    // Low half first, to keep the whole value little-endian.
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
// Does no bounds check; callers must make sure that two bytes, or four for Get32, exist at `at`.
uint32_t Get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }
} // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples. 100 samples give 236 in a 244-byte file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; all three must change
    // together if the format does.
    Put32(out, static_cast<uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Non-finite values become silence first, since clamp would let NaN through.
        float c = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767, and 0.5 rounds to 16384.
        auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
        Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error)
{
    auto bytes = EncodeWav(samples, sampleRate);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<WavData> DecodeWav(const std::vector<uint8_t>& b)
{
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavData w;
    size_t at = 12;
    bool haveFmt = false;
    while (at + 8 <= b.size()) {
        uint32_t size = Get32(b, at + 4);
        const uint8_t* tag = b.data() + at;
        size_t body = at + 8;
        // A chunk that claims more bytes than remain rejects the file, which keeps the reads below
        // in range.
        if (body + size > b.size())
            return std::nullopt;
        // The fields read here reach 16 bytes into the body; a shorter fmt chunk is skipped like
        // an unknown one.
        if (std::memcmp(tag, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(b, body) != 1)
                return std::nullopt;
            w.Channels = static_cast<int>(Get16(b, body + 2));
            w.SampleRate = static_cast<int>(Get32(b, body + 4));
            w.BitsPerSample = static_cast<int>(Get16(b, body + 14));
            haveFmt = true;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            // The sample format must be known before the data, so fmt has to come first.
            if (!haveFmt || w.BitsPerSample != 16)
                return std::nullopt;
            // An odd last byte is dropped. Channels are not separated, so samples stay in file
            // order.
            w.Samples.resize(size / 2);
            for (size_t i = 0; i < w.Samples.size(); ++i)
                w.Samples[i] = static_cast<int16_t>(Get16(b, body + i * 2));
            return w;
        }
        // Chunks are padded to even length, and the size leaves the pad byte out: a 5-byte body
        // takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace soundsynth
