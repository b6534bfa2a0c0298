#pragma once
// A sound loaded from a file: its name, its length and, while an audio
// device is open, its samples in the device's format. Clips come from
// AudioClips (by name) and are shared by the players that use them.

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

    // Device internals: the mixable samples, or nullptr on the null backend.
    Mix_Chunk* Chunk() const { return _chunk; }
    void AttachChunk(Mix_Chunk* chunk);
    void ReleaseChunk();

private:
    std::string _name;
    std::string _path;
    float _length;
    int _sampleRate;
    int _channels;
    Mix_Chunk* _chunk = nullptr;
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

} // namespace zk
