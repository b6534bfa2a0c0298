/*
 * Sound files are built in memory as byte vectors, with the little-endian writers at the bottom
 * and the WAV and Ogg builders on top of them. AddSound stores the result under content/sounds in
 * the scratch folder, where AudioClips::Get finds it by name without its extension. The fixture
 * points the clip loader, which is shared by the whole process, at that folder before a test and
 * restores the shared settings afterwards. A derived fixture that overrides SetUp must call
 * AudioTest::SetUp before it loads clips.
 */
#pragma once
// Helpers for the audio tests: tiny sound files written on the spot into a
// private content folder, and a fresh engine per test.

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first whatever the byte order of the host. Bits above the lower 16 are
// dropped, so 0x12345 is stored as 45 23.
inline void Put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
inline void Put32(Bytes& b, uint32_t v)
{
    // Low half first, to stay little-endian: 0x1234abcd becomes cd ab 34 12.
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
inline void PutText(Bytes& b, const char* text)
{
    // The terminating zero is not written, so a four-letter chunk tag takes exactly four bytes.
    for (; *text; ++text)
        b.push_back(static_cast<unsigned char>(*text));
}

// A PCM WAV of a sine tone; `bits` is 8 or 16.
inline Bytes ToneWav(int rate, float seconds, int channels = 1, int bits = 16, float amplitude = 0.5f,
                     float hertz = 440.0f)
{
    // Rounded, not truncated: 0.01f is slightly below 0.01, so 48000 * 0.01f comes to 479.99999
    // and would lose a frame; rounding gives 480.
    const auto frames = static_cast<uint32_t>(std::lround(rate * static_cast<double>(seconds)));
    const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * bytesPerSample;
    Bytes b;
    PutText(b, "RIFF");
    // The 36 bytes between this field and the samples are "WAVE" (4), the "fmt " header and body
    // (8 + 16) and the "data" header (8).
    Put32(b, 36 + dataBytes);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * static_cast<uint32_t>(channels) * bytesPerSample);
    Put16(b, static_cast<uint32_t>(channels) * bytesPerSample);
    Put16(b, static_cast<uint32_t>(bits));
    PutText(b, "data");
    Put32(b, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2.0 * 3.14159265358979 * hertz * i / rate);
        // The same value goes to each channel in turn, which gives interleaved frames.
        for (int c = 0; c < channels; ++c) {
            // 8-bit WAV samples are unsigned around 128, 16-bit ones signed around 0: a value of
            // 0.5 becomes 192 or 16384. An amplitude of up to 1 keeps both within range.
            if (bits == 8)
                b.push_back(static_cast<unsigned char>(std::lround(128.0 + 127.0 * v)));
            else
                Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767.0 * v))));
        }
    }
    return b;
}

// One Ogg page (the checksum is left zero: only the layout is read here).
inline Bytes OggPage(uint8_t headerType, uint64_t granule, uint32_t serial, uint32_t sequence, const Bytes& body)
{
    Bytes p;
    PutText(p, "OggS");
    p.push_back(0);
    p.push_back(headerType);
    Put32(p, static_cast<uint32_t>(granule & 0xffffffffu));
    Put32(p, static_cast<uint32_t>(granule >> 32));
    Put32(p, serial);
    Put32(p, sequence);
    Put32(p, 0);
    size_t left = body.size();
    Bytes lacing;
    // A body is listed as lengths of 255 closed by one below 255, which marks the end of the
    // packet. 300 bytes give 255, 45; exactly 255 give 255, 0; an empty body gives a single 0,
    // hence the check at the bottom of the loop.
    do {
        size_t n = left < 255 ? left : 255;
        lacing.push_back(static_cast<unsigned char>(n));
        left -= n;
        if (n < 255)
            break;
    } while (true);
    // The count is a single byte, so a body may have at most 254 * 255 + 254 = 65024 bytes.
    p.push_back(static_cast<unsigned char>(lacing.size()));
    p.insert(p.end(), lacing.begin(), lacing.end());
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

// The page layout of an Ogg Vorbis file of `seconds` at `rate`; with
// `withAudio` false it stops after the headers, as a truncated file would.
inline Bytes VorbisLayout(int rate, double seconds, int channels = 2, bool withAudio = true,
                          const char* codec = "vorbis")
{
    Bytes id;
    id.push_back(0x01);
    PutText(id, codec);
    Put32(id, 0);
    id.push_back(static_cast<unsigned char>(channels));
    Put32(id, static_cast<uint32_t>(rate));
    for (int i = 0; i < 12; ++i)
        id.push_back(0);
    id.push_back(0xb8);
    id.push_back(0x01);
    // Shared by the pages, which makes them one stream; their sequence numbers rise from 0.
    const uint32_t serial = 0x1234abcd;
    // Flag 0x02 marks the first page of the stream, and 0x04 below marks the last.
    Bytes file = OggPage(0x02, 0, serial, 0, id);
    Bytes comments(40, 0x03);
    Bytes page = OggPage(0x00, 0, serial, 1, comments);
    file.insert(file.end(), page.begin(), page.end());
    if (withAudio) {
        const auto total = static_cast<uint64_t>(std::llround(rate * seconds));
        // Filler, not Vorbis packets: these files serve to test lengths and layout, not decoding.
        Bytes audio(300, 0x55);
        // The position is a running total of samples, not a count for the page, so the last page
        // alone gives the length.
        page = OggPage(0x00, total / 2, serial, 2, audio);
        file.insert(file.end(), page.begin(), page.end());
        page = OggPage(0x04, total, serial, 3, audio);
        file.insert(file.end(), page.begin(), page.end());
    }
    return file;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // Replaces a file already there, so a test can reuse one path for several cases. The stream
    // closes on return, and the file can be read right after.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(_scratch.Path().empty()) << "no scratch folder";
        _savedContent = zk::AudioClips::ContentDir();
        zk::AudioClips::Clear();
        zk::AudioClips::SetContentDir(_scratch / "content");
    }
    void TearDown() override
    {
        // The device, the clip cache and the time scale are shared by the process, so a change
        // left in place would reach the next test.
        zk::AudioDevice::Close();
        zk::AudioDevice::SetMasterVolume(1.0f);
        zk::AudioDevice::SetMuted(false);
        zk::AudioClips::Clear();
        zk::AudioClips::SetContentDir(_savedContent);
        zk::Time::SetTimeScale(1.0f);
    }
    std::filesystem::path SoundPath(const std::string& file) const { return _scratch / "content" / "sounds" / file; }
    void AddSound(const std::string& file, const Bytes& bytes) { WriteFile(SoundPath(file), bytes); }
    const std::filesystem::path& Dir() const { return _scratch.Path(); }
    // Looked up on each call, since loading a scene changes which one is active.
    zk::Scene& scene() { return zk::SceneManager::Active(); }

    // The test framework builds a new fixture for each test, so this engine exists before SetUp
    // runs and until TearDown is over.
    zk::Engine engine;

private:
    zktest::ScratchDir _scratch;
    std::filesystem::path _savedContent;
};

} // namespace audiotest
