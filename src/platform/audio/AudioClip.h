#pragma once
// A sound file: its name and its length, read from the file's header, and,
// once it has been played on an open audio device, its samples in the
// device's format. Clips come from AudioClips (by name) and are shared by the
// players that use them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace zk {

class AudioClip {
public:
    AudioClip(std::string name, std::string path, float lengthSeconds, int sampleRate, int channels);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    // Read from the file itself, so it is the same with or without a device.
    float Length() const { return _length; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

    // Device internals: the mixable samples, or nullptr until the clip is
    // first played on an open device (AudioClips::Samples decodes them).
    Mix_Chunk* Chunk() const { return _chunk; }
    void AttachChunk(Mix_Chunk* chunk);
    void ReleaseChunk();
    // The device could not decode it: it stays silent until the device closes.
    bool DecodeFailed() const { return _decodeFailed; }
    void SetDecodeFailed() { _decodeFailed = true; }

private:
    std::string _name;
    std::string _path;
    float _length;
    int _sampleRate;
    int _channels;
    Mix_Chunk* _chunk = nullptr;
    bool _decodeFailed = false;
};

// What a sound file holds, read from its header without an audio device.
struct SoundFileInfo {
    float LengthSeconds = 0.0f;
    int SampleRate = 0;
    int Channels = 0;
};

// WAV (any format SDL reads) or Ogg Vorbis. On failure returns false and
// says why in `error`.
bool ReadSoundFileInfo(const std::vector<unsigned char>& bytes, SoundFileInfo& info, std::string& error);
bool ReadOggVorbisInfo(const std::vector<unsigned char>& bytes, SoundFileInfo& info, std::string& error);

enum class SoundFileRead { Ok, CannotRead, Invalid };
// As above, from a file. A plain PCM or float WAV gives its length from its
// header alone, without its samples being read; any other file is read
// whole. `error` says why on anything but Ok.
SoundFileRead ReadSoundFileInfo(const std::filesystem::path& path, SoundFileInfo& info, std::string& error);

} // namespace zk
