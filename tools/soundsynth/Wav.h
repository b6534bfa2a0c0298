#pragma once
// 16-bit mono PCM WAV files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundsynth {

// Samples in [-1, 1] (clipped), written as 16-bit little-endian PCM.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);

struct WavData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::vector<int16_t> Samples;
};
// Reads back what EncodeWav writes (PCM, 16-bit); nothing for anything else.
std::optional<WavData> DecodeWav(const std::vector<uint8_t>& bytes);

} // namespace soundsynth
