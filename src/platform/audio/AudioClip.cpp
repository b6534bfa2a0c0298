/*
 * Works out a sound's length, sample rate and channel count from its bytes in memory, and manages
 * the mixer chunk a clip holds. ReadSoundFileInfo picks a reader by the leading magic bytes: WAV
 * data goes through SDL's loader, while Ogg Vorbis pages are parsed here by hand. Both readers
 * fill the result only on success, so a failed call leaves it as it was. The chunk is separate
 * from that information and can come and go during the clip's life.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>

namespace zk {

AudioClip::AudioClip(std::string name, std::string path, float lengthSeconds, int sampleRate, int channels)
    : _name(std::move(name)), _path(std::move(path)), _length(lengthSeconds), _sampleRate(sampleRate),
      _channels(channels)
{
}

AudioClip::~AudioClip() { ReleaseChunk(); }

// The clip owns the chunk from here on and frees it itself, so the caller must not. Any earlier
// chunk is freed first, which also clears the decode failure flag.
void AudioClip::AttachChunk(Mix_Chunk* chunk)
{
    ReleaseChunk();
    _chunk = chunk;
}

void AudioClip::ReleaseChunk()
{
    if (_chunk) {
        Mix_FreeChunk(_chunk); // also halts any channel still playing it
        _chunk = nullptr;
    }
    _decodeFailed = false; // the next device may read it
}

namespace {

bool StartsWith(const std::vector<unsigned char>& b, size_t at, const char* text)
{
    // The size test comes first, so a match near the end of the data gives false instead of
    // reading past it.
    size_t n = std::strlen(text);
    return b.size() >= at + n && std::memcmp(b.data() + at, text, n) == 0;
}

// Gives the same value on any host byte order: the bytes 44 AC 00 00 become 0xAC44, or 44100. The
// casts come before the shifts so that a high top byte cannot overflow a signed int.
uint32_t Le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint64_t Le64(const unsigned char* p)
{
    return static_cast<uint64_t>(Le32(p)) | static_cast<uint64_t>(Le32(p + 4)) << 32;
}

bool ReadWavInfo(const std::vector<unsigned char>& bytes, SoundFileInfo& info, std::string& error)
{
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL close the stream whether or not the load works, so there is no path
    // here that must free it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("unreadable WAV data (") + SDL_GetError() + ")";
        return false;
    }
    SDL_FreeWAV(buffer);
    // A frame is one sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz are 44100 frames, or 1 second. A partial frame at the end is dropped by the integer
    // division.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) {
        error = "WAV data with no sample rate or channels";
        return false;
    }
    info.SampleRate = spec.freq;
    info.Channels = spec.channels;
    info.LengthSeconds = static_cast<float>(static_cast<double>(length / static_cast<Uint32>(frameBytes)) / spec.freq);
    return true;
}

} // namespace

bool ReadOggVorbisInfo(const std::vector<unsigned char>& bytes, SoundFileInfo& info, std::string& error)
{
    // First page: the Vorbis identification header carries channels and rate.
    constexpr size_t kPageHeader = 27;
    if (!StartsWith(bytes, 0, "OggS") || bytes.size() < kPageHeader) {
        error = "not an Ogg stream";
        return false;
    }
    const uint32_t serial = Le32(&bytes[14]);
    const size_t segments = bytes[26];
    // The segment table follows the 27-byte page header with one byte per segment, so a page with
    // a single segment has its body at byte 28.
    const size_t body = kPageHeader + segments;
    // The 16 bytes cover the fields read below: the packet type, "vorbis", a 4-byte version, the
    // channel count at 11 and the rate at 12 to 15.
    if (bytes.size() < body + 16 || bytes[body] != 0x01 || !StartsWith(bytes, body + 1, "vorbis")) {
        error = "an Ogg stream that is not Vorbis";
        return false;
    }
    const int channels = bytes[body + 11];
    const uint32_t rate = Le32(&bytes[body + 12]);
    if (channels == 0 || rate == 0) {
        error = "a Vorbis header with no channels or sample rate";
        return false;
    }
    // The last page of the stream holds the total sample count as its granule.
    for (size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        // The scan runs backwards from 27 bytes before the end, the last place where a whole page
        // header fits, so the reads at +6 and +14 stay in bounds.
        if (bytes[at] != 'O' || !StartsWith(bytes, at, "OggS"))
            continue;
        // Another stream multiplexed into the same file has its own serial, and its granule would
        // give the wrong length.
        if (Le32(&bytes[at + 14]) != serial)
            continue;
        const uint64_t granule = Le64(&bytes[at + 6]);
        if (granule == ~0ULL)
            continue; // a page that ends no packet
        if (granule == 0)
            break; // headers only: no samples
        info.Channels = channels;
        info.SampleRate = static_cast<int>(rate);
        // The granule counts samples per channel, so 96000 at 48000 Hz is 2 seconds.
        info.LengthSeconds = static_cast<float>(static_cast<double>(granule) / rate);
        return true;
    }
    error = "an Ogg Vorbis stream with no audio pages (truncated?)";
    return false;
}

bool ReadSoundFileInfo(const std::vector<unsigned char>& bytes, SoundFileInfo& info, std::string& error)
{
    if (StartsWith(bytes, 0, "OggS"))
        return ReadOggVorbisInfo(bytes, info, error);
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        return ReadWavInfo(bytes, info, error);
    error = "neither WAV nor Ogg Vorbis data";
    return false;
}

} // namespace zk
